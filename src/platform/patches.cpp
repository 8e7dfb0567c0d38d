#include "platform/patches.h"

#include <span>

namespace kestrune {
namespace {

constexpr int kTilePixels = 32;
constexpr int kSmallestSideToCut = 800;

bool isBlank(const SDL_Surface& surface, const SDL_Rect& tile) {
    const auto isClear = [alpha = surface.format->Amask](Uint32 pixel) { return (pixel & alpha) == 0; };
    const auto* pixels = static_cast<const Uint32*>(surface.pixels);
    const std::ptrdiff_t pixelsPerRow = surface.pitch / surface.format->BytesPerPixel;
    for (int y = tile.y; y < tile.y + tile.h; ++y) {
        if (!std::ranges::all_of(std::span(pixels + y * pixelsPerRow + tile.x, tile.w), isClear))
            return false;
    }
    return true;
}

Rect patchOf(const SDL_Surface& surface, const SDL_Rect& tile) {
    const auto share = [](int pixel, int side) {
        return static_cast<float>(pixel) / static_cast<float>(side) - 0.5F;
    };
    return {share(tile.x, surface.w), share(tile.y, surface.h), share(tile.x + tile.w, surface.w),
            share(tile.y + tile.h, surface.h)};
}

}  // namespace

std::vector<Rect> visiblePatches(const SDL_Surface& surface) {
    const bool hasAlpha = surface.format->BytesPerPixel == sizeof(Uint32) && surface.format->Amask != 0;
    if (!hasAlpha || std::min(surface.w, surface.h) < kSmallestSideToCut) return {kWholePicture};

    std::vector<Rect> patches;
    for (int y = 0; y < surface.h; y += kTilePixels) {
        for (int x = 0; x < surface.w; x += kTilePixels) {
            const SDL_Rect tile{x, y, std::min(kTilePixels, surface.w - x),
                                std::min(kTilePixels, surface.h - y)};
            if (isBlank(surface, tile)) continue;
            const Rect patch = patchOf(surface, tile);
            if (!patches.empty() && patches.back().top == patch.top && patches.back().right == patch.left) {
                patches.back().right = patch.right;
            } else {
                patches.push_back(patch);
            }
        }
    }
    return patches;
}

}  // namespace kestrune
