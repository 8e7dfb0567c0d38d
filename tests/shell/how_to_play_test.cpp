/*
 * Drags through the nine help pictures in two languages, starting each drag at the first picture's
 * centre, then takes one step back and expects the last picture to be gone.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

TEST(HowToPlay, ThePagesAreDraggedSidewaysByAnyPartAndVanishWithTheFirstStepOut) {
    for (const auto& [language, family] : {std::pair{1, "extut"}, {3, "extut3"}}) {
        TestGame game({.scene = "come", .stored = {{"language", "lang", language}}});
        const Vec2 place = game.look(family + std::string("1.png")).centre;
        for (int page = 2; page <= 9; ++page) {
            // The finger drifts 100 down while it goes 800 left, yet the new page must rest at the
            // old centre.
            game.drag(place, place + Vec2{-800, 100});
            EXPECT_THAT(game.look(family + std::to_string(page) + ".png"), At(place.x, place.y));
        }
        language == 1 ? game.pressBackKey() : game.tap("back.png");
        EXPECT_FALSE(game.sees(family + std::string("9.png")));
    }
}

}  // namespace
}  // namespace kestrune
