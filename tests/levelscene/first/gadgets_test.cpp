/*
 * Checks the pieces that act on a passing ball in the first level scene: rings that open the gate
 * of the basket, whirls and tubes that carry the ball elsewhere. Each test places the ball in or
 * above the piece, so that launching is enough to set it off, and then follows pictures, stacking
 * order and sounds. heard() hands over what has sounded since it was last asked, which is why some
 * tests call it just to drop the earlier sounds. The waits are tied to the length of a transit,
 * often to the frame.
 */
#include "levelscene/first/bench.h"
#include "packs/pack2/pack2.h"

namespace kestrune::first {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A ring at (400, 300) for a ball that drops through it.
RingGate ringOf(GateStyle style) {
    // The rims stand 65 px to either side of the sensor, which leaves a gap of 130 px for a ball
    // falling along x = 400.
    return {.style = style,
            .at = {400, 300},
            .rims = {{{335, 300}, {465, 300}}},
            .rimRotation = 90,
            .sensor = {400, 300}};
}

TEST(FirstRingGate, OnePassOpensItInItsStyle) {
    // One way of opening: how the ring is passed, and where the two blocks of the gate must end
    // up.
    struct Case {
        GateStyle style;
        float impulse;
        // From the centre of the basket.
        Vec2 left;
        Vec2 right;
        // The right block turns by this many degrees and the left one by as many the other way.
        float angle;
    };
    const std::vector<Case> cases{
        {GateStyle::Slide, 0, {-262, -64}, {258, -64}, 0},
        {GateStyle::Swing, 0, {-204, 16}, {204, 16}, 90},
        // The ball leaves the sensor after two frames: the second push starts early, yet both drops count.
        {GateStyle::Swing, kFullSpeed, {-180.3F, 16}, {179.7F, 16}, 90},
        {GateStyle::Dissolve, 0, {-143, 16}, {141, 16}, 90},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.left.x);
        FirstLevel level = emptyBoard({.at = {400, 220}, .impulse = {0, row.impulse}}, {ringOf(row.style)});
        // The basket stands well to the right of the ball's path, so the ball falls past it and
        // the blocks are moved by the gate alone.
        level.basket.at = {900, 677};
        Bench game(level);
        game.tap(kPlay);
        EXPECT_THAT(stacking(game, {"ring.png", "ball.png", "ringb.png"}),
                    ElementsAre("ring.png", "ball.png", "ringb.png"));
        // The blocks are read while the ball is still in flight, because its loss puts them back.
        ASSERT_TRUE(fallsBelow(game, 700));

        const std::vector<Seen> blocks = game.all("imp.png");
        EXPECT_THAT(blocks.at(0).centre - level.basket.at, Near(row.left.x, row.left.y));
        EXPECT_THAT(blocks.at(1).centre - level.basket.at, Near(row.right.x, row.right.y));
        EXPECT_NEAR(blocks[0].rotation, -row.angle, 0.01);
        EXPECT_NEAR(blocks[1].rotation, row.angle, 0.01);
        EXPECT_EQ(game.sees("ring.png"), row.style != GateStyle::Dissolve);
        EXPECT_EQ(game.sees("ringb.png"), row.style != GateStyle::Dissolve);

        ASSERT_TRUE(waitToHear(game, "repl.mp3"));
        // The closed gate lies at (-62, -64) and (58, -64) from the basket: 900 - 62 = 838, 900 +
        // 58 = 958 and 677 - 64 = 613. A sliding block thus travels 200 px outwards, from -62 to
        // -262.
        EXPECT_THAT(game.all("imp.png"), ElementsAre(At(838, 613), At(958, 613)));
    }
}

TEST(FirstRingGate, OnlyADissolvedRingLetsTheBallThroughItsRims) {
    for (const GateStyle style : {GateStyle::Swing, GateStyle::Dissolve}) {
        RingGate ring = ringOf(style);
        // The rim now lies in the ball's path at 450, below the sensor at 300. The ball passes the
        // sensor first, so a dissolving ring is already giving way when the ball gets to the rim.
        ring.rims = {{{400, 450}, {700, 450}}};
        ring.rimRotation = 0;
        Bench game(emptyBoard({.at = {400, 200}}, {ring}));
        game.tap(kPlay);
        EXPECT_EQ(fallsBelow(game, 500, 3s), style == GateStyle::Dissolve);
    }
}

// Matches a picture by its rotation, whole turns aside: 270 matches -90, since their difference of
// 360 leaves a remainder of 0.
auto Turned(float degrees) {
    return testing::Truly([degrees](const Seen& seen) {
        return std::abs(std::remainder(seen.rotation - degrees, 360.0F)) < 0.01F;
    });
}

/// The ball starts in the entry whirl.
FirstLevel whirlBoard() {
    // The four impulses differ, so the speed of the ball tells which direction was used.
    return emptyBoard({.at = {200, 200}},
                      {Whirls{.entry = {200, 200},
                              .exit = {600, 400},
                              .impulses = {.up = 60, .left = 120, .right = 180, .down = 240}}});
}

TEST(FirstWhirls, TheNewBallLeavesInTheDirectionChosenLast) {
    // The ball weighs 5.9, so each 60 of impulse are 9.15 px a frame.
    const std::vector<std::pair<Vec2, Vec2>> arrows{{{600, 300}, {0, -9.15F}},
                                                    {{500, 400}, {-18.3F, 0}},
                                                    {{700, 400}, {27.45F, 0}},
                                                    {{600, 500}, {0, 36.6F}}};
    for (const auto& [arrow, velocity] : arrows) {
        Bench game(whirlBoard());
        game.tap("wirl2.png");
        game.wait(250ms);
        // This first choice, to the right, must give way to the one made after the launch.
        game.tap({700, 400});
        game.tap(kPlay);
        game.tap("wirl2.png");
        // The transit takes 500 ms, so after 250 ms the ball is still away and the second choice
        // comes in time.
        game.wait(250ms);
        EXPECT_THAT(game.all("up.png"), ElementsAre(Turned(0), Turned(-90), Turned(90), Turned(180)));
        game.tap(arrow);
        EXPECT_FALSE(game.sees("up.png"));

        ASSERT_TRUE(game.waitUntil([&] { return game.sees("ball.png"); }, 1s));
        // An impulse of 60 gives 60 / 5.9 = 10.17 m/s, and 27 px a metre over 30 frames a second
        // turn that into 9.15 px a frame.
        EXPECT_LT(length(ballVelocity(game) - velocity), 1) << arrow;
    }
}

TEST(FirstWhirls, TheTransitIsSilentTakesHalfASecondAndForgetsTheLastAttempt) {
    Bench game(whirlBoard());
    game.tap("wirl2.png");
    game.wait(250ms);
    game.tap({700, 400});
    // Replay has to drop the direction just chosen; the check on x further down depends on it.
    game.tap("replB.png");
    game.tap(kPlay);
    game.heard();

    game.wait(500ms);
    EXPECT_FALSE(game.sees("ball.png"));
    game.wait(kFrame);
    EXPECT_THAT(game.all("ball.png"), ElementsAre(At(600, 400)));
    EXPECT_THAT(stacking(game, {"wirl.png", "wirl2.png", "ball.png", "cest.png"}),
                ElementsAre("wirl2.png", "ball.png", "cest.png"));
    game.wait(500ms);
    // With the choice to the right still in force, the ball would have left x = 600 by now.
    EXPECT_NEAR(game.look("ball.png").centre.x, 600, 0.01);
    EXPECT_FALSE(game.sees("wirl2.png"));
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST(FirstWhirls, TheEntryTakesOneBallOnly) {
    // The exit is straight above the entry, so the ball that comes out falls through the entry
    // again.
    Bench game(emptyBoard({.at = {200, 400}}, {Whirls{.entry = {200, 400}, .exit = {200, 200}}}));
    game.tap(kPlay);
    game.wait(600ms);
    // The wait ends either way, when the ball has vanished or when it is past the entry; the check
    // after it tells which.
    game.waitUntil([&] { return !game.sees("ball.png") || game.look("ball.png").centre.y > 600; }, 5s);
    EXPECT_TRUE(game.sees("ball.png"));
}

TEST(FirstTubes, TheBallIsAwayForTheTransitAndComesOutBehindTheExitsFront) {
    Bench game(emptyBoard({.at = {412, 500}}, {eurL20.objects.front()}));
    game.tap(kPlay);
    EXPECT_THAT(stacking(game, {"tubob.png", "tubob2.png", "ball.png", "cest.png"}),
                ElementsAre("tubob.png", "tubob.png", "ball.png", "tubob2.png", "tubob2.png", "cest.png"));
    game.heard();
    std::vector<Heard> heard;
    // Each call of heard() empties the record, so the condition keeps the first batch that is not
    // empty for the check below.
    ASSERT_TRUE(game.waitUntil([&] { return !(heard = game.heard()).empty(); }, 5s));
    EXPECT_THAT(heard, ElementsAre(Heard{"in.mp3", 7}));

    game.wait(2050ms - kFrame);
    // During the transit the ball is gone from the scene and not merely hidden, so find gives
    // null.
    EXPECT_EQ(game.find("ball.png"), nullptr);
    game.wait(kFrame);
    EXPECT_THAT(game.heard(), ElementsAre(Heard{"out.mp3", 8}));
    // It has flown one step, and the upper guide wall, which it starts against, has nudged it.
    EXPECT_LT(length(game.find("ball.png")->position - Vec2{1100 - 54, 290}), 20);
    EXPECT_NEAR(ballVelocity(game).x, -54, 1);
    // The ball is now between the two fronts, whereas at the launch it was behind both.
    EXPECT_THAT(stacking(game, {"tubob2.png", "ball.png", "cest.png"}),
                ElementsAre("tubob2.png", "ball.png", "tubob2.png", "cest.png"));
}

TEST(FirstTubes, ASpentEntryLetsTheBallInAndItsGuideWallsHoldIt) {
    // This is a copy, so narrowing its walls leaves eurL20 as it is for the other tests.
    auto tubes = std::get<Tubes>(eurL20.objects.front());
    // The new ball drops into the entry again, whose walls narrow to less than its width.
    tubes.entry.walls[0].at.x += 5;
    tubes.entry.walls[1].at.x -= 5;
    tubes.ball = {.at = {412, 500}};
    Bench game(emptyBoard(tubes.ball, {tubes}));
    game.tap(kPlay);
    ASSERT_TRUE(waitToHear(game, "out.mp3"));
    EXPECT_TRUE(fallsBelow(game, 700));
    // Two seconds end before the loss of a resting ball after three, so the silence checked next
    // also covers repl.mp3.
    EXPECT_FALSE(fallsBelow(game, 850, 2s));
    EXPECT_THAT(game.heard(), IsEmpty());
}

}  // namespace
}  // namespace kestrune::first
