/*
 * Checks that an area counts as hidden only if a single covered rectangle contains it, until the
 * covers are cleared.
 */
#include "platform/occlusion.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

TEST(Occlusion, HidesOnlyWhatOneCoveredAreaHoldsWhole) {
    Occlusion occlusion;
    EXPECT_FALSE(occlusion.hides({0, 0, 10, 10}));
    occlusion.cover({0, 0, 1280, 500});
    occlusion.cover({0, 500, 640, 800});
    // The area {0, 480, 600, 512} lies wholly under the two covers together, but crosses their
    // border at y 500, so neither holds it alone.
    const std::vector<std::pair<Rect, bool>> cases{
        {{0, 0, 1280, 500}, true},    {{100, 100, 200, 200}, true}, {{0, 480, 1280, 512}, false},
        {{0, 480, 600, 512}, false},  {{0, 600, 640, 800}, true},   {{639, 600, 641, 700}, false},
        {{700, 600, 700, 700}, true},  // covers no pixel at all
    };
    for (const auto& [area, hidden] : cases) {
        EXPECT_EQ(occlusion.hides(area), hidden)
            << area.left << ' ' << area.top << ' ' << area.right << ' ' << area.bottom;
    }
    occlusion.clear();
    EXPECT_FALSE(occlusion.hides({100, 100, 200, 200}));
}

}  // namespace
}  // namespace kestrune
