/*
 * Plays each level of the game twice over, as separate tests per scene name: once with its stored
 * solution, which must win three stars and store the right results, and once per control to show
 * that both ends of its range can be reached and still allow a launch.
 */
#include <gmock/gmock.h>

#include "packs/packs.h"
#include "support/second_controls.h"
#include "support/solution.h"

namespace kestrune {
namespace {

std::vector<std::string> levelNames() {
    std::vector<std::string> names;
    for (const SceneEntry& level : levels()) names.push_back(level.name);
    return names;
}

class EachLevel : public testing::TestWithParam<std::string> {};

TEST_P(EachLevel, IsWonWithThreeStarsByItsSolution) {
    const LevelId level = LevelId::fromSceneName(GetParam()).value();
    TestGame game({.scene = GetParam()});
    // Taken before the solution is played, since the time spent on setting up counts against the
    // score too.
    const Duration enteredAt = game.app().engine.stage.now();

    play(game, readSolution(level));
    const Flight flight = watchFlight(game);
    ASSERT_TRUE(flight.finished);
    EXPECT_EQ(flight.stars, 3);

    // Whole seconds, rounded down, and read before the long wait below, which only gives the
    // results time to be stored.
    const auto secondsTaken = static_cast<int>((game.app().engine.stage.now() - enteredAt) / 1s);
    game.wait(15s);
    // Such a level stores no stars and no score entry at all.
    if (!level.scored()) {
        EXPECT_EQ(game.stored("stelle", level.starsKey()), 0);
        EXPECT_EQ(game.stored("score", level.scoreKey()), std::nullopt);
        return;
    }
    EXPECT_EQ(game.stored("stelle", level.starsKey()), 3);
    if (level.pack <= 2) {
        // A win after 20 seconds gives 3000 + 50 * 40 = 5000.
        EXPECT_EQ(game.stored("score", level.scoreKey()), 3000 + 50 * (60 - secondsTaken));
    } else {
        const second::CountdownRecord& countdown = secondLevel(level).countdown;
        // The countdown stops falling after its number of ticks, and at most 5 remaining seconds
        // are rewarded, so the score never exceeds 5000.
        const int secondsLeft = countdown.seconds - std::min(secondsTaken, countdown.ticks);
        EXPECT_EQ(game.stored("score", level.scoreKey()), 3000 + 400 * std::min(secondsLeft, 5));
    }
    if (const auto next = level.next()) {
        EXPECT_EQ(game.stored("stelle", next->unlockKey()), 1);
    }
}

// A solution uses only some of a level's controls, and only some of their range.
TEST_P(EachLevel, HasEveryControlWithinReach) {
    for (const Control& control : controlsOf(LevelId::fromSceneName(GetParam()).value())) {
        // All ranges of a control go to the same end together, each time in a fresh game so that
        // no earlier move interferes. A control used in flight is exempt from the check for a
        // launched ball, which may be gone by then.
        for (const auto end : {&Range::low, &Range::high}) {
            Move move{control};
            for (const Range& range : control.ranges) move.values.push_back(range.*end);
            TestGame game({.scene = GetParam()});
            EXPECT_NO_THROW(play(game, {move})) << describe({move});
            EXPECT_TRUE(control.inFlight || game.find("ball.png")) << "no launch after " << describe({move});
        }
    }
}

// The scene name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Packs, EachLevel, testing::ValuesIn(levelNames()),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace kestrune
