/*
 * Finds the parts of a large picture that need drawing and tells which of them are fully opaque.
 * The picture is sorted into square tiles by alpha, equal neighbours in a row are joined into
 * runs, and runs with the same edges in successive rows are joined into taller patches. Pictures
 * that are small or have no alpha channel come back as one whole patch.
 */
#include "platform/patches.h"

#include <span>

namespace kestrune {
namespace {

constexpr int kTilePixels = 32;
constexpr int kSmallestSideToCut = 800;

enum class Cover { Blank, Partial, Opaque };

/// Whether every pixel of `area` passes `test`.
template <class Test>
bool allPixels(const SDL_Surface& surface, const SDL_Rect& area, Test test) {
    // Reads each pixel as 32 bits, which visiblePatches() ensures by cutting up only four-byte
    // formats.
    const auto* pixels = static_cast<const Uint32*>(surface.pixels);
    // The pitch counts bytes and may include padding, so rows are not simply the width apart.
    const std::ptrdiff_t pixelsPerRow = surface.pitch / surface.format->BytesPerPixel;
    for (int y = area.y; y < area.y + area.h; ++y) {
        if (!std::ranges::all_of(std::span(pixels + y * pixelsPerRow + area.x, area.w), test)) return false;
    }
    return true;
}

Cover coverOf(const SDL_Surface& surface, const SDL_Rect& tile) {
    const Uint32 alpha = surface.format->Amask;
    if (allPixels(surface, tile, [alpha](Uint32 pixel) { return (pixel & alpha) == 0; })) return Cover::Blank;
    // The ring of pixels around the tile, as far as the picture goes.
    const SDL_Rect grown{std::max(tile.x - 1, 0), std::max(tile.y - 1, 0),
                         std::min(tile.x + tile.w + 1, surface.w) - std::max(tile.x - 1, 0),
                         std::min(tile.y + tile.h + 1, surface.h) - std::max(tile.y - 1, 0)};
    // For a tile of 32 by 32 at (32, 0) inside a larger picture, the area tested starts at (31, 0)
    // and is 34 wide and 33 high. One pixel short of opaque in that ring makes the tile Partial.
    const bool opaque = allPixels(surface, grown, [alpha](Uint32 pixel) { return (pixel & alpha) == alpha; });
    return opaque ? Cover::Opaque : Cover::Partial;
}

// Turns pixel edges into patch coordinates: pixel 200 of 800 becomes -0.25. A shared edge goes
// through the same sum for both tiles and gives the same float, so the exact comparisons that join
// patches work.
Rect patchOf(const SDL_Surface& surface, const SDL_Rect& tile) {
    const auto share = [](int pixel, int side) {
        return static_cast<float>(pixel) / static_cast<float>(side) - 0.5F;
    };
    return {share(tile.x, surface.w), share(tile.y, surface.h), share(tile.x + tile.w, surface.w),
            share(tile.y + tile.h, surface.h)};
}

bool isOpaque(const SDL_Surface& surface) {
    // Formats under three bytes may use a palette whose colours have their own alpha, so they are
    // not taken for opaque.
    return surface.format->BytesPerPixel >= 3 && surface.format->Amask == 0 &&
           SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)) == SDL_FALSE;
}

/// The tiles of one row that are not blank, with neighbours of the same cover joined.
std::vector<Patch> runsOf(const SDL_Surface& surface, int top) {
    std::vector<Patch> runs;
    for (int x = 0; x < surface.w; x += kTilePixels) {
        // The last tile is cut to the picture: at a width of 1000 it starts at 992 and is 8 wide.
        const SDL_Rect tile{x, top, std::min(kTilePixels, surface.w - x),
                            std::min(kTilePixels, surface.h - top)};
        const Cover cover = coverOf(surface, tile);
        if (cover == Cover::Blank) continue;
        const Patch patch{patchOf(surface, tile), cover == Cover::Opaque};
        // The edges are compared too, because a skipped blank tile leaves a gap that a run must
        // not bridge.
        if (!runs.empty() && runs.back().opaque == patch.opaque &&
            runs.back().area.right == patch.area.left) {
            runs.back().area.right = patch.area.right;
        } else {
            runs.push_back(patch);
        }
    }
    return runs;
}

}  // namespace

std::vector<Patch> visiblePatches(const SDL_Surface& surface) {
    const bool hasAlpha = surface.format->BytesPerPixel == sizeof(Uint32) && surface.format->Amask != 0;
    if (!hasAlpha || std::min(surface.w, surface.h) < kSmallestSideToCut) {
        return {{kWholePicture, isOpaque(surface)}};
    }

    std::vector<Patch> patches;
    // Those that end at the top of the current row: a run of the same width and cover lengthens one.
    std::vector<std::size_t> open;
    // Patches are remembered by index, since push_back may move them in memory.
    for (int top = 0; top < surface.h; top += kTilePixels) {
        std::vector<std::size_t> stillOpen;
        for (const Patch& run : runsOf(surface, top)) {
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                const Patch& over = patches[index];
                return over.opaque == run.opaque && over.area.left == run.area.left &&
                       over.area.right == run.area.right;
            });
            if (above != open.end()) {
                patches[*above].area.bottom = run.area.bottom;
                stillOpen.push_back(*above);
            } else {
                patches.push_back(run);
                stillOpen.push_back(patches.size() - 1);
            }
        }
        // A patch that no run lengthened drops out here, so a matching run further down starts a
        // new patch instead of stretching the old one across the gap.
        open = std::move(stillOpen);
    }
    return patches;
}

}  // namespace kestrune
