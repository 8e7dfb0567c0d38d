/*
 * Opens the score and achievement scenes over stored records and checks what is drawn from them:
 * the total as a row of digit pictures, and a tick beside the row whose flag is set to 1.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

TEST(TotalScore, ShowsSixDigitsAndAwardsTheHundredThousand) {
    // Each case gives the scores of levels 1 and 60, the digits shown and the flag arc6. Below the
    // mark the flag stays unset rather than 0: 99'900 + 50 leaves it alone, 99'950 + 50 = 100'000
    // sets it to 1.
    const std::vector<std::tuple<int, int, std::string, std::optional<Box::Value>>> cases{
        {0, 0, "000000", std::nullopt},
        {12'000, 350, "012350", std::nullopt},
        {99'900, 50, "099950", std::nullopt},
        {99'950, 50, "100000", 1}};
    for (const auto& [first, last, digits, flag] : cases) {
        TestGame game(
            {.scene = "highs", .stored = {{"score", "L1score", first}, {"score", "L60score", last}}});
        float x = 320;
        for (const char digit : digits) {
            // Contains, since one digit can stand in several places: for 000000 the picture c0.png
            // is drawn six times, from x 320 to 870.
            EXPECT_THAT(game.all(std::string("c") + digit + ".png"), testing::Contains(At(x, 300))) << digits;
            x += 110;
        }
        EXPECT_EQ(game.stored("archiev", "arc6"), flag);
    }
}

TEST(Achievements, EachFlagTicksTheRowThatDescribesIt) {
    for (const auto& [flag, text] : {std::pair{"arc5", "100 Stars "},
                                     {"arc6", "100.000 Points "},
                                     {"arc1", "Ingenious Set "},
                                     {"arc2", "No Stars? "},
                                     {"arc3", "What did you do? "},
                                     {"arc4", "The Ball is Lost "}}) {
        TestGame game({.scene = "archs", .stored = {{"archiev", flag, 1}, {"language", "lang", 3}}});
        if (!game.sees(text)) game.drag({600, 550}, {600, 50});
        EXPECT_THAT(game.all("conf.png"), ElementsAre(At(300, game.look(text).centre.y))) << flag;
    }
}

TEST(Achievements, ScrollToTheLastRowInItalianToo) {
    TestGame game({.scene = "archs", .stored = {{"language", "lang", 2}, {"archiev", "arc4", 2}}});
    EXPECT_THAT(game.look("100 Stelle "), At(700, 96));
    EXPECT_FALSE(game.sees("La Palla si è Persa "));
    game.drag({600, 550}, {300, 50});
    EXPECT_THAT(game.look("La Palla si è Persa "), At(700, 446));
    // The last row is in view, but its flag is 2 and not 1, so it gets no tick.
    EXPECT_FALSE(game.sees("conf.png"));
}

}  // namespace
}  // namespace kestrune
