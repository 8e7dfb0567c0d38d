/*
 * Checks how a picture is cut into patches for drawing: see-through tiles are dropped, no visible
 * pixel is drawn twice, and a patch is called opaque only if scaling cannot mix in transparency.
 * Both tests paint a surface, then look up the patches over chosen pixels.
 */
#include "platform/patches.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

TEST(Patches, HoldEveryVisiblePixelOnceAndLittleElse) {
    constexpr Vec2 kSize{1000, 810};  // no whole number of tiles
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 1000, 810, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    // The corners, a strip that crosses tile borders both ways, and a lone pixel, all with an
    // alpha of 1, the faintest that is still visible.
    const std::array<SDL_Rect, 4> marks{{{0, 0, 1, 1}, {999, 809, 1, 1}, {31, 63, 70, 2}, {500, 64, 1, 1}}};
    SDL_FillRects(surface.get(), marks.data(), marks.size(), SDL_MapRGBA(surface->format, 0, 0, 0, 1));

    const std::vector<Patch> patches = visiblePatches(*surface);
    const auto timesDrawn = [&](int x, int y) {
        // Patch areas are fractions of the picture, measured from its centre. Pixel 0 of 1000 has
        // its middle at 0.5 / 1000 - 0.5 = -0.4995.
        const Vec2 middle{(static_cast<float>(x) + 0.5F) / kSize.x - 0.5F,
                          (static_cast<float>(y) + 0.5F) / kSize.y - 0.5F};
        return std::ranges::count_if(patches,
                                     [middle](const Patch& patch) { return patch.area.contains(middle); });
    };
    for (const SDL_Rect& mark : marks) {
        for (int x = mark.x; x < mark.x + mark.w; ++x) {
            for (int y = mark.y; y < mark.y + mark.h; ++y) EXPECT_EQ(timesDrawn(x, y), 1) << x << ", " << y;
        }
    }
    // An empty tile in the same row as two of the marks is left out too.
    EXPECT_EQ(timesDrawn(300, 64), 0);
    EXPECT_EQ(timesDrawn(500, 400), 0);
    EXPECT_THAT(patches, testing::Each(testing::Field(&Patch::opaque, false)));
}

TEST(Patches, AreOpaqueOnlyWhereSmoothScalingBlendsInNothingTransparent) {
    constexpr int kSide = 800;
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    // A faint pixel inside the second tile of the top row, and one at the edge of the first tile of the
    // tenth.
    const std::array<SDL_Rect, 2> faint{{{40, 5, 1, 1}, {32, 300, 1, 1}}};
    // An alpha of 254 is already enough to make a tile count as not opaque.
    SDL_FillRects(surface.get(), faint.data(), faint.size(), SDL_MapRGBA(surface->format, 10, 20, 30, 254));

    const std::vector<Patch> patches = visiblePatches(*surface);
    const auto patchAt = [&](int x, int y) {
        const Vec2 middle{(static_cast<float>(x) + 0.5F) / kSide - 0.5F,
                          (static_cast<float>(y) + 0.5F) / kSide - 0.5F};
        return *std::ranges::find_if(patches,
                                     [middle](const Patch& patch) { return patch.area.contains(middle); });
    };
    EXPECT_FALSE(patchAt(40, 5).opaque);
    EXPECT_FALSE(patchAt(31, 300).opaque) << "its neighbour is blended into its edge";
    EXPECT_TRUE(patchAt(70, 300).opaque);
    EXPECT_TRUE(patchAt(100, 5).opaque);
    EXPECT_TRUE(patchAt(400, 400).opaque);
    // The opaque rows below the faint pixels are one patch, whole.
    EXPECT_EQ(patchAt(400, 400).area, (Rect{-0.5F, 320.0F / kSide - 0.5F, 0.5F, 0.5F}));
}

}  // namespace
}  // namespace kestrune
