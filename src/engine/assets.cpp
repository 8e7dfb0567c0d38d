/*
 * Finds assets by name below one folder and reads a picture's size and opacity from fixed offsets
 * in its PNG header. A new picture goes through file(), then readPicture(); either may throw, and
 * then nothing enters the map, so the next request tries again.
 */
#include "engine/assets.h"

#include <cstdint>
#include <fstream>

namespace kestrune {
namespace {

// A PNG file opens with its signature and the header chunk: width, height, bit depth, colour type.
constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
constexpr std::size_t kColourTypeAt = 25;
constexpr char kColourWithoutAlpha = 2;

float bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The highest byte comes first: 00 00 05 00 gives 1280. Without the cast, a byte above 127
    // could be sign-extended and spoil the higher bits.
    for (const char byte : bytes.substr(offset, 4)) value = value << 8U | static_cast<unsigned char>(byte);
    return static_cast<float>(value);
}

Picture readPicture(std::string_view name, const std::string& file) {
    // 26 bytes, just enough to reach the colour type. A shorter file fails the read and is refused
    // below.
    std::string header(kColourTypeAt + 1, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (!stream || !header.starts_with(kPngOpening)) throw AssetError(file, "not a readable PNG file");
    return {.name = std::string(name),
            .file = file,
            .size = {bigEndianAt(header, kWidthAt), bigEndianAt(header, kHeightAt)},
            .opaque = header[kColourTypeAt] == kColourWithoutAlpha};
}

}  // namespace

AssetError::AssetError(const std::filesystem::path& file, std::string_view reason)
    : std::runtime_error("cannot load " + file.string() + ": " + std::string(reason)) {}

std::string Assets::file(std::string_view name) const {
    const std::filesystem::path path = folder_ / name;
    std::error_code ignored;
    if (!is_regular_file(path, ignored)) throw AssetError(path, "the file is missing");
    return path.string();
}

const Picture& Assets::picture(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    return pictures_.emplace(name, readPicture(name, file(name))).first->second;
}

}  // namespace kestrune
