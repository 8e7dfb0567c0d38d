#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/typesetter.h"

namespace kestrune {

struct Picture;

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    float alpha = 1;
};

constexpr Colour kWhite{};
constexpr Colour kTransparent{.alpha = 0};

struct Lettering {
    std::string_view text;
    Font font;
};

enum class Figure { Rectangle, Ellipse };

/// One thing to draw: `content` fills a rectangle of `size` about the origin of `transform`.
struct Sprite {
    using Content = std::variant<const Picture*, Lettering, Figure>;

    Content content;
    Vec2 size;
    Transform transform;
    Colour tint;
    Rect clip;

    /// Hides whatever lies behind it.
    bool solid() const;
};

/// What an object inherits from the groups that hold it.
struct Brush {
    Transform transform;
    float alpha = 1;
    Rect clip = kContentArea;
};

/// A frame as the platform draws it: back to front, without anything that cannot be seen.
/// It points into the display tree, so it holds only until the game runs on.
class DrawList {
public:
    void add(const Sprite::Content& content, Vec2 size, const Brush& brush, Colour tint = kWhite);
    void clear() { sprites_.clear(); }

    const std::vector<Sprite>& sprites() const { return sprites_; }

private:
    std::vector<Sprite> sprites_;
};

}  // namespace kestrune
