/*
 * Follows a won level from the ball's arrival in the basket to the buttons that lead on, and then
 * the pause menu and its ways out. win launches and waits for the sound and the fade, after which
 * the tests wait for set times to catch the count midway and at its end. A star is worth 1000
 * points, and each second left of a minute 50. Results are read from the store, and sounds from
 * heard, which hands over what was played since the last call.
 */
#include "levelscene/first/bench.h"

namespace kestrune::first {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Launches, and waits until the play field has faded.
void win(TestGame& game) {
    game.tap(kPlay);
    // If the sound does not come, this ends win but not the test that called it.
    ASSERT_TRUE(waitToHear(game, "tada.mp3"));
    game.wait(1s);
}

TEST(FirstFinish, ShowsTheStarsThenCountsTheSecondsIntoTheScore) {
    Bench game(sureWin(2));
    // This leaves 20 s of the minute, so the result is 2 * 1000 + 20 * 50 = 3000.
    game.wait(40s);
    win(game);
    EXPECT_FALSE(game.sees("cestino.png"));
    EXPECT_THAT(game.all("greystar.png"), ElementsAre(At(400, 150), At(650, 150), At(900, 150)));
    EXPECT_THAT(game.look("20"), At(500, 400));
    EXPECT_THAT(game.look("2000"), At(500, 500));
    // The stars and the key of the next level are in the store while the count is still to run.
    EXPECT_EQ(game.stored("stelle", "stars3"), 2);
    EXPECT_EQ(game.stored("stelle", "poss4"), 1);

    // The count takes 10 s off in this half second, which turns 2000 points into 2500.
    game.wait(500ms);
    EXPECT_THAT(game.all("yellowstar.png"), ElementsAre(At(400, 150)));
    EXPECT_TRUE(game.sees("10") && game.sees("2500"));
    EXPECT_FALSE(game.sees("REPLAY "));

    game.wait(1s);
    EXPECT_THAT(game.all("yellowstar.png"), ElementsAre(At(400, 150), At(650, 150)));
    EXPECT_TRUE(game.sees("0") && game.sees("3000"));
    EXPECT_EQ(game.stored("score", "L3score"), 3000);
    EXPECT_EQ(game.stored("archiev", "arc2"), 0);
    EXPECT_THAT(game.look("REPLAY "), At(350, 680));
    EXPECT_THAT(game.look("NEXT LEVEL "), At(950, 680));

    game.tap("NEXT LEVEL ");
    EXPECT_THAT(game.heard(), ElementsAre(kClick));
    EXPECT_EQ(game.scene(), "incL4");
}

TEST(FirstFinish, SoundsOnceAndPullsTheBallDownHarder) {
    // The ball starts inside the basket's sensor, which then has nothing more to report.
    Bench game(emptyBoard({.at = {1125, 680}}));
    game.tap(kPlay);
    // This throws away what the launch itself sounded, so that the wait below starts from silence.
    game.heard();
    std::vector<Heard> heard;
    ASSERT_TRUE(game.waitUntil([&] { return !(heard = game.heard()).empty(); }, 1s));
    EXPECT_THAT(heard, ElementsAre(Heard{"tada.mp3", 8}));
    const float before = ballVelocity(game).y;
    // A pull of 50 m/s² at 27 px a metre adds 1.5 px a frame with each frame, where the usual 9.8
    // would add about 0.29.
    EXPECT_NEAR(ballVelocity(game).y - before, 50 * 27 / 900.0, 0.01);
    game.wait(5s);
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST(FirstFinish, AWorseResultKeepsTheRecordsAndNoStarIsAnAchievement) {
    Bench game(sureWin(0),
               {.stored = {{"stelle", "stars3", 2}, {"score", "L3score", 4000}, {"language", "lang", 3}}});
    win(game);
    // Counting down 60 s takes 3 s. Without a star the 3000 points are for time alone, and they do
    // not replace the 4000 in the store.
    game.wait(4s);
    EXPECT_TRUE(game.sees("3000") && game.sees("NACHSTE EBENE "));
    EXPECT_EQ(game.stored("stelle", "stars3"), 2);
    EXPECT_EQ(game.stored("score", "L3score"), 4000);
    EXPECT_EQ(game.stored("archiev", "arc2"), 1);

    game.tap("NOCHMAL ");
    EXPECT_TRUE(game.sees("playB.png"));
    EXPECT_FALSE(game.sees("greystar.png"));
}

TEST(FirstFinish, APauseOrAMinuteOfThoughtCostsTheTimeBonus) {
    for (const bool paused : {false, true}) {
        Bench game(sureWin(3));
        if (paused) {
            game.tap("pausB.png");
            game.wait(500ms);
            game.tap("CONTINUE ");
        }
        // In the paused round only about 1.5 s pass, so it is the pause itself that costs the
        // bonus. In the other, 65 s leave a bonus of zero and not a negative one.
        game.wait(paused ? 1s : 65s);
        win(game);
        EXPECT_EQ(game.stored("score", "L3score"), 3000) << paused;
        // With no seconds to count, the buttons are there by now; with 20 s left they would still
        // be missing.
        game.wait(500ms);
        EXPECT_TRUE(game.sees("REPLAY ")) << paused;
    }
}

TEST(FirstFinish, ABallThatLeavesTheFieldAfterwardsRestartsNothing) {
    // The ball starts in the finish sensor, and in a whirl that carries it out of bounds during the fade.
    Bench game(emptyBoard({.at = {1125, 720}}, {Whirls{.entry = {1125, 720}, .exit = {1600, 300}}}));
    win(game);
    game.wait(40s);
    EXPECT_THAT(game.heard(), IsEmpty());
    // No star was taken and no time lost before the launch, so this is 60 * 50.
    EXPECT_EQ(game.stored("score", "L3score"), 3000);
    EXPECT_TRUE(game.sees("REPLAY "));
}

TEST(FirstPause, TheMenuPushesTheFieldOutFromItsSideHoweverOftenItIsPressed) {
    for (const auto& [level, shift] : {std::pair{"incL4", 1000.0F}, {"incL5", -1000.0F}}) {
        SCOPED_TRACE(level);
        TestGame game({.scene = level});
        // This opens an editor, whose conf.png must still be there once the game goes on.
        game.tap("piatt1.png");
        game.tap("pausB.png");
        game.wait(kFrame);
        // The second press falls into the movement that the first one started. It clicks, but it
        // neither doubles the menu nor shifts the field by another 1000 px.
        game.tap("pausB.png");
        game.wait(500ms);
        EXPECT_THAT(game.all("menubuttnp.png"),
                    ElementsAre(At(640, 100), At(640, 300), At(640, 500), At(640, 700)));
        // The button is now at y 1715 or -285, off the screen, so its place is taken from the node
        // itself.
        EXPECT_THAT(game.find("playB.png")->contentTransform().origin, Near(95, 715 + shift));

        game.tap("CONTINUE ");
        game.wait(kFrame);
        game.tap("CONTINUE ");
        game.wait(500ms);
        EXPECT_FALSE(game.sees("menubuttnp.png"));
        EXPECT_THAT(game.look("playB.png"), At(95, 715));
        EXPECT_TRUE(game.sees("conf.png"));
        EXPECT_THAT(game.heard(), ElementsAre(kClick, kClick, kClick, kClick));
    }
}

TEST(FirstPause, EachButtonTakesItsWayOut) {
    struct Case {
        const char* level;
        const char* button;
        const char* destination;
        const char* unlocks = nullptr;
        Heard sound = kClick;
        bool packLayerSeen = true;
    };
    // A skip inside a pack slides left and stores the key of the next level. The skip from incL20
    // leads to "inception" instead, and like the other ways out it has no key to check and fades.
    const std::vector<Case> cases{
        {"incL3", "SKIP LEVEL ", "incL4", "poss4"},
        {"eurL1", "SKIP LEVEL ", "eurL2", "eposs2"},
        {"incL20", "SKIP LEVEL ", "inception"},
        {"eurL1", "SELECT LEVEL ", "eureka"},
        {"eurL2", "MENU ", "menu"},
        {.level = "eurL1", .button = "MENU ", .destination = "menu", .packLayerSeen = false},
        {.level = "incL2", .button = "MENU ", .destination = "menu", .sound = {"tick.wav"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.level) + " " + row.button);
        TestGame game({.scene = row.level});
        game.pressBackKey();
        game.tap("pausB.png");
        game.wait(500ms);
        // The sounds made on the way into the menu are dropped, so that the next check hears only
        // the row's button.
        game.heard();
        game.tap(row.button);
        EXPECT_THAT(game.heard(), ElementsAre(row.sound));
        EXPECT_EQ(game.scene(), row.destination);
        // A row that names a key to unlock is a step to the next level, and only those slide.
        const Effect effect = row.unlocks != nullptr ? Effect::SlideLeft : Effect::CrossFade;
        EXPECT_EQ(game.app().engine.scenes.transition(), (Transition{effect, 1000ms}));
        EXPECT_EQ(game.find(row.level[0] == 'i' ? "bgn2.png" : "bgnn2.png")->shown(), row.packLayerSeen);
        if (row.unlocks != nullptr) {
            EXPECT_EQ(game.stored("stelle", row.unlocks), 1);
        }

        // The menu leaves with the scene: it slides or fades.
        game.wait(200ms);
        const Seen leaving = game.look("CONTINUE ");
        EXPECT_TRUE(leaving.centre.x < 640 || leaving.alpha < 1);
    }
}

TEST(FirstPause, TheWayBackFindsTheBackgroundAtRestAndTheLevelSelectUpToDate) {
    TestGame game({.scene = "inception", .stored = {{"language", "lang", 2}}});
    const Vec2 atRest = game.find("bgn.png")->position;
    game.tap("level1.png");
    // The first button leads from one level to the next and the second back to the level select.
    // The background is 235 px down in both levels, so going from level to level must not add to
    // the shift.
    for (const char* button : {"SALTA LIVELLO ", "SELEZ. LIVELLO "}) {
        game.settle();
        EXPECT_THAT(game.find("bgn.png")->position - atRest, Near(0, 235));
        game.tap("pausB.png");
        game.wait(500ms);
        game.tap(button);
    }
    game.settle();
    EXPECT_THAT(game.find("bgn.png")->position - atRest, Near(0, 0));
    // The skip opened level 2 after this screen was first shown, so the screen has to take up the
    // change on the way back.
    EXPECT_TRUE(game.sees("level2.png"));
}

}  // namespace
}  // namespace kestrune::first
