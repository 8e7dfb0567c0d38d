/*
 * Plays attempts in the first level scene, from the tap on play to the loss of the ball, and
 * judges them by what can be seen and heard. A test either loads a level by its scene name or puts
 * a board from emptyBoard, with just the pieces it needs, into a Bench. The helpers move the game
 * on as they measure: ballVelocity lets a frame pass, and waitToHear takes the sounds it goes
 * through. Adding, dropping or reordering such calls therefore shifts what the later checks find.
 */
#include "levelscene/first/bench.h"

namespace kestrune::first {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Every board is laid out for these figures.
TEST(FirstFlight, TheUntouchedFirstLevelKeepsItsMeasuredPath) {
    TestGame game({.scene = "incL1"});
    game.tap(kPlay);
    EXPECT_THAT(ballVelocity(game), Near(0, -54));

    // ballVelocity has already let one frame pass, so the count starts at one.
    int frames = 1;
    // y grows downwards, so the highest point of the flight is the smallest y.
    float top = 800;
    for (; game.find("ball.png") != nullptr; ++frames) {
        top = std::min(top, game.find("ball.png")->position.y);
        game.wait(kFrame);
    }
    EXPECT_NEAR(top, 228, 10);
    // The ball is out after the 29th step, and the next frame's test sees it.
    EXPECT_EQ(frames, 30);
    EXPECT_THAT(game.heard(), ElementsAre(kClick, Heard{"bounce.mp3"}, Heard{"repl.mp3", 4}));
    // A platform goes when it is hit, so finding it in place again shows that the loss restored
    // the board.
    EXPECT_THAT(game.all("piatt1.png"), ElementsAre(At(381, 151)));
}

TEST(FirstFlight, PlayLaunchesOnceBehindTheFrontsAndTakesTheButtonsAway) {
    TestGame game({.scene = "incL9"});
    game.tap(kPlay);
    game.tap(kPlay);
    // One click for two taps shows that the second tap did nothing.
    EXPECT_THAT(game.heard(), ElementsAre(kClick));
    EXPECT_THAT(stacking(game, {"ball.png", "tubo.png", "tubo2.png", "cestino.png", "cest.png"}),
                ElementsAre("cestino.png", "tubo.png", "ball.png", "tubo2.png", "cest.png"));
    EXPECT_THAT(game.look("ball.png"), At(367, 190));
    EXPECT_THAT(game.look("tubo2.png"), At(362, 40));

    game.wait(500ms);
    EXPECT_THAT(stacking(game, {"playB.png", "replB.png", "pausB.png"}), IsEmpty());
}

TEST(FirstFlight, ALauncherThatSlidesAwayIsBackForTheNextAttempt) {
    TestGame game({.scene = "eurL1"});
    game.tap(kPlay);
    game.wait(500ms);
    EXPECT_THAT(game.find("tubo.png")->position, Near(262, 1100));
    EXPECT_THAT(game.find("tubo2.png")->position, Near(262, 1100));
    ASSERT_TRUE(waitToHear(game, "repl.mp3"));
    EXPECT_THAT(game.look("tubo.png"), At(262, 795));
    EXPECT_FALSE(game.sees("tubo2.png"));
}

TEST(FirstFlight, TheBallIsLostBeyondTheLevelsOwnRightBound) {
    const auto lostAtOnce = [](float x, float rightBound) {
        FirstLevel level = emptyBoard({.at = {x, 0}});
        level.rightBound = rightBound;
        Bench game(level);
        game.tap(kPlay);
        // Three frames are too few for a loss by rest or by a long flight, so a loss heard here
        // comes from the bound.
        return waitToHear(game, "repl.mp3", 3 * kFrame);
    };
    EXPECT_FALSE(lostAtOnce(1499, 1500));
    EXPECT_TRUE(lostAtOnce(1501, 1500));
    // 1599 would be out under the bound of 1500 used above, so this fails if the level's own
    // figure is ignored.
    EXPECT_FALSE(lostAtOnce(1599, 1600));
}

TEST(FirstFlight, ABallAtRestOnAClosedGateIsLostAfterThreeSeconds) {
    // The ring is far from the ball, so nothing opens the gate under it.
    Bench game(emptyBoard({.at = {1125, 562}}, {RingGate{.at = {300, 300}, .sensor = {300, 300}}}));
    game.tap(kPlay);
    EXPECT_FALSE(waitToHear(game, "repl.mp3", 2900ms));
    EXPECT_TRUE(waitToHear(game, "repl.mp3", 1s));
    EXPECT_TRUE(game.sees("playB.png"));
}

TEST(FirstFlight, ABallStillUnderWayIsLostAfterThirtySeconds) {
    // A transit of 60 s outlasts the limit of 30 s, so the ball neither comes to rest nor leaves
    // the board before the limit ends the attempt.
    Bench game(emptyBoard({}, {Tubes{.entry = {.at = {0, 0}, .walls = {{{.length = 1}, {.length = 1}}}},
                                     .exit = {.walls = {{{.length = 1}, {.length = 1}}}},
                                     .transit = 60s}}));
    game.tap(kPlay);
    EXPECT_FALSE(waitToHear(game, "repl.mp3", 30s - kFrame));
    EXPECT_TRUE(waitToHear(game, "repl.mp3", kFrame));
}

TEST(FirstFlight, EveryKindOfPlatformServesOnceAndAStarCountsOnce) {
    const std::vector<std::pair<PlacedObject, const char*>> platforms{
        {Rotatable{.at = {400, 500}, .bounce = 1}, "piatt1.png"},
        {Fixed{.at = {400, 500}, .bounce = 1}, "piatt2.png"},
        {Bouncy{.at = {400, 500}, .counter = 2}, "piatt3.png"},
        {Draggable{.at = {400, 500}, .bounce = 1}, "piatt4.png"},
    };
    for (const auto& [platform, picture] : platforms) {
        SCOPED_TRACE(picture);
        FirstLevel level = emptyBoard({.at = {400, 300}}, {platform});
        // The star lies between the ball at 300 and the platform at 500, so the rebound takes the
        // ball through the same place again.
        level.stars[0] = {400, 400};
        Bench game(level);
        game.tap(kPlay);
        // Down through the star, up again, and down through where the platform was.
        ASSERT_TRUE(fallsBelow(game, 600, 10s));
        EXPECT_THAT(game.heard(), ElementsAre(kClick, Heard{"magic.mp3"}, Heard{"bounce.mp3"}));
        EXPECT_THAT(game.all("glstarm.png"), SizeIs(2));
        EXPECT_FALSE(game.sees(picture));
        // The platform is used up, so a tap where it was must not open an editor.
        game.tap({400, 500});
        game.wait(kFrame);
        EXPECT_FALSE(game.sees("conf.png"));
    }
}

TEST(FirstFlight, StarsAndWhirlsSpinFromTheStart) {
    TestGame game({.scene = "incL20"});
    game.wait(200ms);
    for (const char* piece : {"glstarm.png", "wirl.png", "wirl2.png"}) {
        // 30 degrees in 200 ms make 150 degrees a second.
        EXPECT_NEAR(game.look(piece).rotation, 30, 0.01) << piece;
    }
}

TEST(FirstFlight, EitherPictureOfTheBasketCanPullTheBallIn) {
    for (const bool onFront : {false, true}) {
        FirstLevel level = emptyBoard({.at = {1125, 560}});
        level.basket.gravity = 20;
        level.basket.sensorOnFront = onFront;
        Bench game(level);
        game.tap(kPlay);
        game.wait(kFrame);
        const float before = ballVelocity(game).y;
        // The second call reads the velocity one frame after the first. At 30 frames a second and
        // 27 px a metre, a gravity of 20 adds 20 * 27 / 900 = 0.6 px a frame.
        EXPECT_NEAR(ballVelocity(game).y - before, 20 * 27 / 900.0, 0.01) << onFront;
    }
}

}  // namespace
}  // namespace kestrune::first
