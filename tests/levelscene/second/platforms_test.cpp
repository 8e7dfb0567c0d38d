/*
 * Checks the platforms of the second level scene, the editors that open on them and the tutorial
 * pictures. Most bounce tests share dropOnto, which sends the ball straight down onto one
 * platform, and rebound, which launches it and measures the bounce. The editor tests follow one
 * rule from several sides: an open editor holds back the launch and the dragging, and a flight
 * keeps editors from opening. Sounds are taken from the record as they are read, so a check for
 * silence covers the time since the last helper or call that read them.
 */
#include "levelscene/second/bench.h"

namespace kestrune::second {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// A ball that drops at 15.5 px a frame onto one level platform, whose centre is at (416, 451).
SecondLevel dropOnto(PlatformRecord platform) {
    SecondLevel level = withShot(sureWin(0), {416, 300}, {0, 100});
    // Moves the basket out from under the platform, so a ball that falls through is lost and does
    // not win.
    level.basket.at = {990, 580};
    // The place given by the caller is overwritten, because the ball's path is fixed.
    platform.at = {300, 400};
    level.platforms = {platform};
    return level;
}

/// The speed of the ball after the bounce, as a share of its speed before.
float rebound(TestGame& game) {
    // Launches the ball itself, so it must be called before play is tapped. The speed before is
    // read right after the launch and not at the impact, and the ball gains about a tenth on the
    // way down: a bounce of 0.5 gives 0.55. The check inside is an EXPECT because an ASSERT cannot
    // stand in a function that returns a value.
    game.tap(kPlay);
    const float before = ballVelocity(game).y;
    EXPECT_TRUE(waitToHear(game, "bounce.mp3"));
    return -ballVelocity(game).y / before;
}

TEST(SecondPlatform, DeflectsOnceOnItsChannelAndThenLetsTheBallThrough) {
    // The first entry names the pair type, and the braces of the others are read as the same type.
    for (const auto& [platform, channel] :
         {std::pair{PlatformRecord{.slot = 3, .kind = PlatformKind::Fixed}, 17},
          {{.slot = 1, .kind = PlatformKind::Rotatable}, 15},
          {{.slot = 2, .kind = PlatformKind::Bounce}, 16},
          {{.slot = 4, .kind = PlatformKind::Draggable, .hitChannel = 17}, 17},
          {{.slot = 4, .kind = PlatformKind::Phase}, 18}}) {
        SCOPED_TRACE(static_cast<int>(platform.kind));
        SecondLevel level = dropOnto(platform);
        level.platforms[0].bounce = 0.5F;
        Bench game(level);
        EXPECT_NEAR(rebound(game), 0.55, 0.05);
        // Three frames let the ball part from the platform, so that the end of the contact has
        // taken place before the silence is checked.
        game.wait(100ms);
        EXPECT_THAT(game.heard(), IsEmpty()) << "the end of the same contact knocks again";
        EXPECT_TRUE(game.speaker().playing(channel));
        EXPECT_THAT(game.screen(), Each(testing::Field(&Seen::name, Not(testing::StartsWith("piatt")))));

        // The platform is used up, and a tap on its old place must not bring it back into play.
        game.tap({416, 451});
        ASSERT_TRUE(game.waitUntil([&] { return !launched(game); }, 6s));
        // Only the loss is heard, so the ball met nothing more on its way out.
        EXPECT_THAT(game.heard(), ElementsAre(Heard{"repl.mp3", 4}));
        EXPECT_FALSE(game.speaker().playing(channel));
    }
}

TEST(SecondRotateEditor, LiesUnderItsPlatformAndTurnsItUntilTheAttemptEnds) {
    Bench game(dropOnto({.kind = PlatformKind::Rotatable, .rotation = 90}));
    game.tap("piatt1.png");
    game.tap("piatt1.png");
    // Each of the three lists holds one picture, which shows that the second tap opened no second
    // editor. The places belong to a platform centred at (416, 451).
    EXPECT_THAT(game.all("conf.png"), ElementsAre(At(418, 607)));
    EXPECT_THAT(game.all("rot1.png"), ElementsAre(At(303, 553)));
    EXPECT_THAT(game.all("rot2.png"), ElementsAre(At(528, 553)));
    for (const char* button : {"rot1.png", "rot1.png", "rot1.png", "rot2.png", "conf.png"}) game.tap(button);
    // A press turns by 10 degrees: three to one side and one back make 90 + 30 - 10 = 110.
    EXPECT_NEAR(game.look("piatt1.png").rotation, 110, 0.01);
    EXPECT_FALSE(game.sees("rot1.png"));
    EXPECT_THAT(game.heard(), IsEmpty());

    game.tap(kReplay);
    EXPECT_NEAR(game.look("piatt1.png").rotation, 90, 0.01);
}

TEST(SecondEditors, APressHoldsOnlyInsideItsOwnTouchBox) {
    // One touch box, probed at a point on its edge.
    struct Case {
        const char* level;
        const char* piece;
        /// With none, the tap on the piece is tried.
        const char* button;
        // The offset from the centre of the box to its edge.
        Vec2 edge;
    };
    const std::vector<Case> cases{
        {"colL5", "piatt3.png", nullptr, {100, 0}},   {"colL5", "piatt3.png", nullptr, {0, -40}},
        {"colL5", "piatt1.png", "rot1.png", {20, 0}}, {"colL5", "piatt1.png", "rot2.png", {28, 0}},
        {"colL5", "piatt1.png", "conf.png", {0, 23}}, {"colL5", "piatt3.png", "conf.png", {25, 0}},
        {"colL5", "piatt3.png", "meno.png", {0, 30}}, {"darkL1", "piatt3.png", "conf.png", {30, 0}},
        {"colL15", "wirl2.png", nullptr, {0, 100}},   {"colL15", "wirl2.png", "up.png", {0, 20}},
    };
    for (const Case& row : cases) {
        for (const bool inside : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.level << ' ' << row.piece << ' ' << row.edge << inside);
            TestGame game({.scene = row.level});
            if (row.button != nullptr) game.tap(row.piece);
            const std::string before = testing::PrintToString(game.screen());
            const float turned = game.look(row.piece).rotation;
            // The finger is back at the centre when it lets go, so only the stray can cancel the
            // press. At 1.02 times the offset it is just outside: 100 becomes 102, and 20 becomes
            // 20.4.
            tapWithSlip(game, game.look(row.button != nullptr ? row.button : row.piece).centre,
                        row.edge * (inside ? 1 : 1.02F));
            // The rotation is compared as well, so that a turn counts even if the printed pictures
            // look the same.
            const bool acted =
                testing::PrintToString(game.screen()) != before || game.look(row.piece).rotation != turned;
            EXPECT_EQ(acted, inside);
        }
    }
}

TEST(SecondEditors, PlayWaitsForTheLastOfThemAndNoneOpensInFlight) {
    const std::array<Vec2, 4> pieces{{{1016, 301}, {386, 301}, {22, 175}, {825, 575}}};
    TestGame game({.scene = "colL19"});
    for (const Vec2 piece : pieces) game.tap(piece);
    // One closer for each open editor; the whirl has no conf.png and closes when an arrow is
    // chosen. Play is tried before each closing, so the last try is made with a single editor
    // open.
    for (const char* closer : {"conf.png", "up.png", "conf.png", "conf.png"}) {
        EXPECT_TRUE(game.sees("playbimp.png"));
        game.tap(kPlay);
        ASSERT_FALSE(launched(game));
        game.tap(closer);
    }
    game.tap(kPlay);
    ASSERT_TRUE(launched(game));
    for (const Vec2 piece : pieces) game.tap(piece);
    // playbimp.png stands for play while an editor is open, so its absence shows that none of the
    // taps opened one.
    EXPECT_FALSE(game.sees("playbimp.png"));
}

TEST(SecondBounceEditor, CountsInHalvesDownToZeroAndGivesTheBodyItsValue) {
    Bench game(dropOnto({.slot = 2, .kind = PlatformKind::Bounce, .bounce = 1}));
    game.tap("piatt3.png");
    // The count starts at 1, and the third press on meno.png stays at 0. If it had gone on below
    // zero, the next press on plus.png would not show 0.5.
    for (const auto& [button, value] : {std::pair{"meno.png", "0.5"},
                                        {"meno.png", "0"},
                                        {"meno.png", "0"},
                                        {"plus.png", "0.5"},
                                        {"plus.png", "1"},
                                        {"plus.png", "1.5"}}) {
        game.tap(button);
        // The figure is looked up right after the press, since it rises 75 px in 300 ms and is
        // gone after 600 ms.
        const Vec2 start = game.look(value).centre;
        game.wait(300ms);
        EXPECT_THAT(game.look(value), At(start.x, start.y - 75));
        game.wait(300ms);
        EXPECT_FALSE(game.sees(value));
    }
    // Reopening the editor must carry on from 1.5, so one more press gives a bounce of 2 and a
    // measured 2 * 1.1 = 2.2.
    for (const char* button : {"conf.png", "piatt3.png", "plus.png", "conf.png"}) game.tap(button);
    EXPECT_NEAR(rebound(game), 2.2, 0.15) << "the ball gains a tenth on its way down";
}

TEST(SecondDraggablePlatform, KeepsItsGripAndMovesOnlyWhileNoEditorIsOpen) {
    TestGame game({.scene = "colL5"});
    const auto drag = [&game](Vec2 by) {
        // The grip is off the centre on purpose: a platform that jumped to the finger would end up
        // (10, 20) away from the place expected.
        const Vec2 grip = game.look("piatt4.png").centre + Vec2{10, 20};
        game.drag(grip, grip + by);
        return game.look("piatt4.png");
    };
    EXPECT_THAT(drag({-200, -300}), At(676, 371));
    // The finger starts left of the platform and ends on it, which must not pick it up.
    game.drag({500, 371}, {676, 380});
    EXPECT_THAT(game.look("piatt4.png"), At(676, 371)) << "a touch that began beside it";

    game.tap("piatt1.png");
    game.tap("piatt3.png");
    game.tap("conf.png");
    // One of the two editors is still open, so closing the other has not freed the platform yet.
    EXPECT_THAT(drag({50, 0}), At(676, 371));
    game.tap("conf.png");
    EXPECT_THAT(drag({50, 0}), At(726, 371));
    game.tap(kPlay);
    EXPECT_THAT(drag({50, 0}), At(726, 371));
}

TEST(SecondPhasePlatform, ATapInFlightLetsTheBallThroughForOneSecond) {
    Bench game(dropOnto({.kind = PlatformKind::Phase, .bounce = 1}));
    game.tap(kPlay);
    game.heard();
    game.tap("piatt7.png");
    game.wait(500ms);
    game.tap("piatt7.png");
    // Together with the first wait this stops one frame short of a second, so the next wait shows
    // the exact end of the phase.
    game.wait(500ms - kFrame);
    EXPECT_FLOAT_EQ(game.look("piatt7.png").alpha, 0.4F);
    // The ball is well below the platform at 451 without a sound, so it went through.
    EXPECT_GT(game.find("ball.png")->position.y, 600);
    EXPECT_THAT(game.heard(), IsEmpty());
    game.wait(kFrame);
    EXPECT_EQ(game.look("piatt7.png").alpha, 1) << "the second tap must not prolong the phase";
}

TEST(SecondPhasePlatform, IsSolidAfterAPhaseAndCannotBeRevivedOnceHit) {
    Bench game(dropOnto({.kind = PlatformKind::Phase, .bounce = 1}));
    game.tap("piatt7.png");
    game.wait(1s);
    // A full second after the tap the platform is solid again, and its bounce of 1 reads as about
    // 1.1.
    EXPECT_GT(rebound(game), 1);
    game.tap("piatt7.png");
    // This is longer than a phase, so the end of one that started wrongly would show the platform
    // again.
    game.wait(1100ms);
    EXPECT_FALSE(game.sees("piatt7.png"));
}

TEST(SecondPhasePlatform, IgnoresTapsOnceTheLevelIsWon) {
    SecondLevel level = sureWin(0);
    // The platform is away from the ball's path and is therefore still unused when the level is
    // won.
    level.platforms = {{.kind = PlatformKind::Phase, .at = {100, 300}}};
    Bench game(level);
    game.tap(kPlay);
    ASSERT_TRUE(waitToHear(game, "tada.mp3"));
    game.tap("piatt7.png");
    EXPECT_EQ(game.look("piatt7.png").alpha, 1);
}

TEST(SecondTutorial, GoesAtTheUsesThatItsRecordLists) {
    // One touch and whether it sends the tutorial picture away.
    struct Case {
        const char* level;
        const char* picture;
        Vec2 touched;
        bool goes;
    };
    const std::vector<Case> cases{
        {"colL11", "tut173.png", {1262, 625}, true}, {"colL11", "tut173.png", {796, 171}, false},
        {"colL11", "tut173.png", kPlay, true},       {"colL6", "tut143.png", {816, 301}, true},
        {"darkL1", "tut181.png", {716, 151}, true},  {"darkL1", "tut181.png", {1036, 521}, true},
        {"darkL1", "tut181.png", {516, 611}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.level << row.touched);
        TestGame game({.scene = row.level, .stored = {{"language", "lang", 3}}});
        // The picture fades in, so the touch waits until it is fully there.
        game.wait(500ms);
        EXPECT_EQ(game.look(row.picture).alpha, 1);
        game.tap(row.touched);
        game.wait(500ms);
        EXPECT_EQ(game.sees(row.picture), !row.goes);
    }

    TestGame game({.scene = "darkL1"});
    game.wait(500ms);
    // This is a press without a release or a wait, unlike the taps above.
    game.press(kPlay);
    EXPECT_FALSE(game.sees("tut181.png")) << "the touch-down is enough";
}

}  // namespace
}  // namespace kestrune::second
