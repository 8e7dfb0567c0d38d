/*
 * Plays the game through its screens: each level of each pack is won with a solution that is read
 * in, and a second game on the same progress file must then show the stars, the score and the
 * achievements. follow and swipeToPack find their way by what is visible, while shownTotal and
 * markBeside read results off the screen. Each step starts where the one before it ended, so their
 * order matters.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/solution.h"
#include "support/temp_folder.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

/// Waits for a button to come to rest, and then for the screen that it leads to.
void follow(TestGame& game, std::string_view button) {
    // A failed assertion leaves only this function, not the test that called it, which is why the
    // test checks the scene again as it goes.
    ASSERT_TRUE(game.waitUntil([&] { return game.sees(button); })) << button << " in " << game.scene();
    game.wait(1s);
    game.tap(button);
    game.settle();
}

void swipeToPack(TestGame& game, int pack, int from) {
    // One swipe for each pack still to pass, and none if `from` is already the pack wanted.
    for (; from < pack; ++from) {
        game.drag({800, 300}, {500, 300});
        game.wait(500ms);
    }
    game.tap({640, 300});
    game.settle();
}

/// The number in the row of digit pictures on the screen.
int shownTotal(const TestGame& game) {
    int total = 0;
    for (const Seen& seen : game.screen()) {
        // The digits count in the order in which screen lists them: c4.png, c0.png and c7.png make
        // 407.
        if (testing::Value(seen.name, testing::MatchesRegex("c[0-9].png")))
            total = total * 10 + (seen.name[1] - '0');
    }
    return total;
}

/// The mark in the row of an achievement's text.
std::string markBeside(const TestGame& game, std::string_view text) {
    const float y = game.look(text).centre.y;
    for (const Seen& seen : game.screen()) {
        // Only exactly equal heights make a row, and the first other picture or text in it is the
        // answer.
        if (seen.name != text && seen.centre.y == y) return seen.name;
    }
    return "none";
}

TEST(Journey, ANewPlayerWinsEveryLevelAndFindsItAllAgainAfterARestart) {
    const TempFolder data;
    const TestSetup onDisk{.progressFile = data.path() / "progress.db"};
    int total = 0;
    {
        // The block ends this game before the second one opens the same file.
        TestGame game(onDisk);
        follow(game, "PLAY ");
        for (int pack = 1; pack <= kPacks; ++pack) {
            // The pack screen comes back at the pack just played, so each later pack is one swipe
            // away and the first needs none.
            swipeToPack(game, pack, std::max(pack - 1, 1));
            follow(game, "level1.png");
            for (std::optional<LevelId> level = LevelId{pack, 1}; level; level = level->next()) {
                ASSERT_EQ(game.scene(), level->sceneName());
                play(game, readSolution(*level));
                follow(game, pack <= 2 ? "NEXT LEVEL " : "next.png");
                // The sum is taken from the stored scores, with 0 for a level that has none, and
                // is compared below with the digits on the screen.
                total += static_cast<int>(game.stored("score", level->scoreKey()).value_or(0));
            }
            if (pack < kPacks) follow(game, "back.png");
            ASSERT_EQ(game.scene(), "gamepacks");
        }
        EXPECT_THAT(game.look("bgn.png"), At(640, 400));
        EXPECT_EQ(game.console(), "");
    }

    TestGame game(onDisk);
    follow(game, "PLAY ");
    for (int pack = 1; pack <= 3; ++pack) {
        swipeToPack(game, pack, std::max(pack - 1, 1));
        EXPECT_EQ(game.all("yellstar.png").size(), 30U) << "page 1 of pack " << pack;
        follow(game, "back2.png");
        game.wait(1s);
        EXPECT_EQ(game.all("yellstar.png").size(), 30U) << "page 2 of pack " << pack;
        EXPECT_FALSE(game.sees("levelx.png"));
        game.pressBackKey();
        game.settle();
    }
    follow(game, "back.png");
    follow(game, "scoreBi.png");
    follow(game, "Highscore ");
    EXPECT_GT(total, kScoredLevels * 3000);
    EXPECT_EQ(shownTotal(game), total);

    follow(game, "back.png");
    follow(game, "Achievements ");
    std::vector<std::string> marks;
    for (const char* text : {"100 Stars ", "100.000 Points ", "Ingenious Set ", "No Stars? "}) {
        marks.push_back(markBeside(game, text));
    }
    EXPECT_THAT(marks, ElementsAre("conf.png", "conf.png", "conf.png", "ics.png"));
}

}  // namespace
}  // namespace kestrune
