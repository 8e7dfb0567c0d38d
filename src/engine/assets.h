#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace kestrune {

/// A picture, sound or font is missing or cannot be read. The game cannot go on without it.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::filesystem::path& file, std::string_view reason);
};

struct Picture {
    std::string name;
    std::string file;
    Vec2 size;
    /// Has no transparency, so it hides whatever lies behind it.
    bool opaque = false;
};

/// The folder of pictures, sounds and fonts.
class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The path of an asset that exists.
    std::string file(std::string_view name) const;

    /// Reads only the PNG header, and that once, so layout needs no window. Valid as long as this object.
    const Picture& picture(std::string_view name);

private:
    std::filesystem::path folder_;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace kestrune
