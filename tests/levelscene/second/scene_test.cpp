/*
 * Checks the second level scene as a whole: launch and loss, gravity, stars, the pause menu, and
 * the finish with its score and stored results. Many tests start from sureWin, a board on which
 * the ball drops into the basket without help, and change the one thing they are about. finish
 * launches and returns at the sound of the win, so the waits after it count from that moment. The
 * finish screen runs to a fixed timetable, and the result is stored in steps along it, so a change
 * in its timing moves many of the checks here.
 */
#include "levelscene/second/bench.h"
#include "support/solution.h"

namespace kestrune::second {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Must be called with the ball not yet launched. A failed ASSERT leaves this function but not the
// test that called it, so that test goes on and may report further failures.
void finish(TestGame& game) {
    game.tap(kPlay);
    ASSERT_TRUE(waitToHear(game, "tada.mp3"));
}

/// The four digits of the finish screen, from the left.
std::string shownScore(const TestGame& game) {
    std::vector<Seen> digits = game.screen();
    // Texts go by what they show, so a digit is a name of one character. Those in the upper 200 px
    // are not part of the score.
    std::erase_if(digits, [](const Seen& seen) { return seen.name.size() != 1 || seen.centre.y < 200; });
    // The order on the screen need not be the reading order, so the digits are sorted from left to
    // right.
    std::ranges::sort(digits, {}, [](const Seen& seen) { return seen.centre.x; });
    std::string score;
    for (const Seen& digit : digits) score += digit.name;
    return score;
}

TEST(SecondScene, LaunchesOnceAndTakesReplayAndPauseAway) {
    TestGame game({.scene = "colL1"});
    game.tap(kPlay);
    for (const Vec2 button : {kPlay, kReplay, kPause}) game.tap(button);
    EXPECT_FALSE(game.sees("ball.png")) << "it fades in";
    game.wait(100ms);
    EXPECT_THAT(game.heard(), ElementsAre(kClick));
    // 100 ms are three frames, so the ball is at 687 - 160.8 = 526.2. It flies from the tap on,
    // even while it cannot be seen yet.
    EXPECT_THAT(game.all("ball.png"), ElementsAre(At(557, 687 - 3 * 53.6F)));
    // The slide takes 500 ms, so a fifth of the way is done: 795 + 61 = 856.
    EXPECT_THAT(game.look("tubo.png"), At(562, 795 + (1100 - 795) / 5.0F));
    EXPECT_THAT(stacking(game, {"menu.png", "menup.png", "replay.png", "replayp.png"}),
                ElementsAre("replayp.png", "menup.png"));
}

TEST(SecondScene, ALaunchSilencesWhatIsLeftOfTheAttemptBefore) {
    SecondLevel level = sureWin(3);
    // With the basket moved aside the ball still takes the three stars but is then lost, which
    // leaves both kinds of sound running.
    level.basket.at.x = 990;
    Bench game(level);
    game.tap(kPlay);
    ASSERT_TRUE(waitToHear(game, "repl.mp3"));
    // The loss plays on channel 4 and the stars on 10 to 12, one channel for each star.
    for (const int channel : {4, 10, 11, 12}) EXPECT_TRUE(game.speaker().playing(channel)) << channel;
    game.tap(kPlay);
    for (const int channel : {4, 10, 11, 12}) EXPECT_FALSE(game.speaker().playing(channel)) << channel;
}

TEST(SecondScene, TheBasketAndThenTheFinishSetTheGravity) {
    SecondLevel level = withShot(sureWin(0), {635, 560}, {});
    level.basket.gravity = 5;
    level.basket.finishGravity = -60;
    Bench game(level);
    // Measures the gravity from the change of velocity between two successive frames. A gravity of
    // 5 adds 5 * 27 / 900 = 0.15 px a frame, and the factor turns that back into 5.
    const auto gravity = [&game] {
        const float before = ballVelocity(game).y;
        return (ballVelocity(game).y - before) * 30 * 30 / 27;  // frames a second, pixels a metre
    };
    game.tap(kPlay);
    game.wait(100ms);
    EXPECT_NEAR(gravity(), 5, 0.1);
    ASSERT_TRUE(waitToHear(game, "tada.mp3"));
    EXPECT_NEAR(gravity(), -60, 0.1);
}

TEST(SecondScene, ABallAtRestIsLostUnlessItHasFinished) {
    // A ball has a radius of 37, so with its centre at 462 it ends at 499, just above the wall at
    // 500, and comes to rest at once.
    SecondLevel level = withShot(sureWin(0), {200, 462}, {});
    level.tubes = {{.intake = Intake::None, .walls = {{.at = {100, 500}}}}};
    Bench stuck(level);
    stuck.tap(kPlay);
    EXPECT_FALSE(waitToHear(stuck, "repl.mp3", 2900ms));
    EXPECT_TRUE(waitToHear(stuck, "repl.mp3", 500ms));
    EXPECT_FALSE(launched(stuck));

    Bench won(sureWin(0));
    finish(won);
    // This is far longer than the three seconds after which a resting ball is lost.
    EXPECT_FALSE(waitToHear(won, "repl.mp3", 40s));
    EXPECT_FALSE(won.app().progress.has(Achievement::BallLostAfterFinish));
}

TEST(SecondScene, ABallThatLeavesAfterTheFinishEarnsAnAchievement) {
    SecondLevel level = withShot(sureWin(0), {635, 710}, {0, -kFullSpeed});
    level.basket.finishGravity = 10;
    Bench game(level);
    finish(game);
    // After the win, leaving the board is no loss: nothing sounds, the achievement is stored and
    // the finish screen stays.
    EXPECT_FALSE(waitToHear(game, "repl.mp3", 4s));
    EXPECT_EQ(game.stored("archiev", "arc4"), 1);
    EXPECT_TRUE(game.sees("linea.png"));
}

TEST(SecondStar, SpinsAndFliesToItsOwnPlaceInTheHud) {
    SecondLevel level = sureWin(0);
    // The third star is used because a mistake in choosing its channel or its place in the HUD
    // would not show with the first.
    level.stars[2] = {585, 200};
    Bench game(level);
    game.wait(100ms);
    EXPECT_NEAR(game.look("glstarm.png").rotation, 15, 0.01);
    game.tap(kPlay);
    ASSERT_TRUE(game.waitUntil([&] { return game.speaker().playing(12); }, 1s));
    game.wait(500ms);
    EXPECT_THAT(game.all("glstarm.png"), SizeIs(2));
    // The star is still where it was caught. Its record gives the top-left corner, (585, 200), and
    // the picture's centre is at (635, 249).
    EXPECT_THAT(game.look("glstar.png"), At(635, 249));
    game.wait(1500ms);
    // The places in the HUD are 80 px apart: 60 + 2 * 80 = 220.
    EXPECT_THAT(game.look("glstar.png"), At(220, 60));
    EXPECT_THAT(game.all("grstarm.png"), ElementsAre(At(60, 60), At(140, 60)));
    EXPECT_THAT(game.all("ystarm.png"), ElementsAre(At(220, 60)));
    EXPECT_FLOAT_EQ(game.look("ystarm.png").alpha, 0.5F);
    EXPECT_EQ(std::ranges::count(game.heard(), "magic.mp3", &Heard::name), 1);
}

TEST(SecondPauseMenu, BlocksTheControlsUntilItHasSlidAway) {
    TestGame game({.scene = "colL1"});
    game.tap("piatt1.png");
    // The place is noted now, because the pause menu hides the pieces while the test goes on
    // tapping there.
    const Vec2 turn = game.look("rot1.png").centre;
    game.tap(kPause);
    EXPECT_FALSE(game.sees("piatt1.png"));
    for (const Vec2 control : {turn, kReplay, kPause, Vec2{596, 121}}) game.tap(control);
    game.wait(500ms);
    EXPECT_THAT(game.look("continue.png"), At(640, 125));

    game.tap("continue.png");
    // The menu is already on its way out, so its other buttons must no longer answer.
    game.tap("skip.png");
    // One frame before the slide ends the controls are still blocked, and one frame later the same
    // tap works.
    game.wait(500ms - kFrame);
    game.tap(turn);
    // The two clicks are those of pause and continue; the other taps made no sound.
    EXPECT_THAT(game.heard(), ElementsAre(kClick, kClick));
    EXPECT_THAT(game.all("conf.png"), SizeIs(1));
    game.wait(kFrame);
    game.tap(turn);
    EXPECT_NEAR(game.look("piatt1.png").rotation, 100, 0.01);
}

TEST(SecondPauseMenu, KeepsTouchesFromThePiecesItHides) {
    SecondLevel level = colL6;
    level.platforms = {{.kind = PlatformKind::Draggable, .at = {950, 400}}};
    Bench game(level);
    const Vec2 platform = game.look("piatt4.png").centre;
    const Vec2 greyTube = game.look("tubox.png").centre;
    pause(game);
    game.drag(platform, platform + Vec2{0, 100});
    game.tap(greyTube);
    resume(game);
    EXPECT_THAT(game.look("piatt4.png"), At(platform.x, platform.y));
    EXPECT_FALSE(game.sees("confb.png"));

    // The same tap now opens the editor, so it was the menu that kept it from doing so before.
    game.tap(greyTube);
    EXPECT_TRUE(game.sees("confb.png"));
}

// Skipping leads to the next level, but from the last level of pack 3 and from pack 4 it leads out
// of the pack.
TEST(SecondPauseMenu, LeadsOutOfTheLevel) {
    struct Case {
        const char* level;
        const char* button;
        const char* scene;
        bool leavesPack;
    };
    const std::vector<Case> cases{
        {"colL1", "skip5.png", "colL2", false},     {"colL1", "selectlevel5.png", "colors", true},
        {"colL1", "mainm2.png", "menu", true},      {"colL20", "skip5.png", "colors", true},
        {"darkL1", "skip5.png", "gamepacks", true}, {"darkL1", "selectlevel5.png", "gamepacks", true},
        {"colL1", "continue.png", "colL1", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.level << ' ' << row.button);
        TestGame game({.scene = row.level, .stored = {{"language", "lang", idOf(Language::French)}}});
        pause(game);
        game.tap(row.button);
        game.wait(500ms);
        EXPECT_EQ(game.scene(), row.scene);
        EXPECT_FALSE(game.app().engine.scenes.changing());
        EXPECT_EQ(game.find("bgn.png")->scale.x == 1, row.leavesPack);
        // Skipping to level 2 also stores it as open, while the other ways out leave that entry at
        // 0.
        EXPECT_EQ(game.stored("stelle", "cposs2"), game.scene() == "colL2");
    }
}

TEST(SecondFinish, TellsAndStoresTheResultStepByStep) {
    Bench game(sureWin(3));
    finish(game);
    // Results are stored exactly three seconds after the win, which the last frame separates.
    game.wait(3s - kFrame);
    EXPECT_EQ(game.stored("stelle", "cposs4"), 0);
    game.wait(kFrame);
    // The board is played as level 3, so the win opens level 4 and the stars are stored for level
    // 3.
    EXPECT_EQ(game.stored("stelle", "cposs4"), 1);
    EXPECT_EQ(game.stored("stelle", "cstars3"), 3);

    game.wait(2s);
    EXPECT_THAT(game.all("yellowstar.png"), SizeIs(2));
    game.wait(1s);
    EXPECT_NEAR(game.look("genio1.png").rotation, -45, 0.01);
    // Each star is worth 1000 points.
    EXPECT_EQ(shownScore(game), "3000");
    game.wait(900ms);
    EXPECT_THAT(stacking(game, {"tm.png", "0:05"}), ElementsAre("tm.png", "0:05"));
    // The clock pays 400 points for each second, one second every 500 ms: 3000 + 5 * 400 = 5000.
    // The score is stored, and the buttons appear, after the last step and not before.
    for (const char* score : {"3400", "3800", "4200", "4600", "5000"}) {
        EXPECT_EQ(game.stored("score", "L43score"), 0);
        EXPECT_EQ(game.find("next.png"), nullptr);
        game.wait(500ms);
        EXPECT_EQ(shownScore(game), score);
    }
    EXPECT_EQ(game.stored("score", "L43score"), 5000);
    EXPECT_FALSE(game.sees("tm.png"));
    game.wait(400ms);
    EXPECT_THAT(game.look("rep.png"), At(300, 475));
    EXPECT_THAT(game.look("next.png"), At(980, 475));
    EXPECT_THAT(game.look("mainm.png"), At(640, 665));
}

TEST(SecondFinish, ScoresTheStarsAndTheSecondsThatAreLeft) {
    // One win and the result expected from it.
    struct Case {
        int stars;
        CountdownRecord countdown;
        bool paused;
        // The best score stored before the attempt.
        int best;
        const char* comment;
        const char* score;
        // Whether the badge for a new best score is due, which takes more than an equal score:
        // 1000 beats 999, but 2800 does not beat 2800.
        bool badge;
    };
    // Each attempt finishes between its tenth and eleventh second.
    const std::vector<Case> cases{
        {0, {.seconds = 20}, true, 0, "fortuna1.png", "0000", false},
        {0, {.seconds = 13}, false, 0, "fortuna1.png", "1200", true},
        {1, {.seconds = 8}, false, 999, "sufficiente1.png", "1000", true},
        {2, {.seconds = 8, .ticks = 6}, false, 2800, "buono1.png", "2800", false},
        {3, {.seconds = 20}, true, 4000, "genio1.png", "3000", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.score);
        Bench game(sureWin(row.stars, row.countdown), {.stored = {{"score", "L43score", row.best}}});
        if (row.paused) {
            pause(game);
            resume(game);
        }
        // Pausing and resuming take half a second each, so both kinds of attempt are launched
        // after ten seconds. Of 13 seconds three are then left, worth 1200. A countdown of 8 that
        // ticks six times stops at 2, worth 800. A pause costs the whole bonus, even with 20
        // seconds on the clock.
        game.wait(row.paused ? 9s : 10s);
        finish(game);
        game.wait(12s);
        EXPECT_THAT(game.all("yellowstar.png"), SizeIs(row.stars));
        EXPECT_TRUE(game.sees(row.comment));
        EXPECT_EQ(shownScore(game), row.score);
        EXPECT_EQ(game.sees("hs.png"), row.badge);
        EXPECT_THAT(game.all("next.png"), SizeIs(1));
        // A lower score must not replace the stored one.
        EXPECT_EQ(game.stored("score", "L43score"), std::max(row.best, std::stoi(row.score)));
        // Winning without a star is what earns this achievement.
        EXPECT_EQ(game.stored("archiev", "arc2"), row.stars == 0);
        EXPECT_EQ(game.stored("archiev", "arc3"), 0);
    }
}

TEST(SecondFinish, ItsButtonsLeadOnAndPackFourHasNoBadge) {
    for (const auto& [button, scene] :
         {std::pair{"rep.png", "darkL1"}, {"next.png", "gamepacks"}, {"mainm.png", "menu"}}) {
        Bench game(sureWin(3), {}, {4, 1});
        finish(game);
        game.wait(12s);
        EXPECT_EQ(shownScore(game), "5000");
        // 5000 is a new best score, so the badge is missing because of the pack and not because of
        // the score.
        EXPECT_FALSE(game.sees("hs.png"));
        game.tap(button);
        game.settle();
        EXPECT_THAT(game.heard(), ElementsAre(kClick));
        EXPECT_EQ(game.scene(), scene);
        EXPECT_FALSE(game.sees("linea.png"));
    }
}

TEST(SecondFinish, Level7WinsOneStarByItselfAndRewardsLeavingItAlone) {
    struct Case {
        Duration hesitation;
        bool opensAnEditor;
        int score;
    };
    for (const Case& row : {Case{0s, false, 5000}, Case{20s, false, 5000}, Case{0s, true, 3000}}) {
        TestGame game({.scene = "colL7"});
        // This piece has no editor, so touching it must not count as an edit.
        game.tap("piatt2.png");
        if (row.opensAnEditor) {
            game.tap("piatt3.png");
            game.tap("conf.png");
        }
        // No moves are passed, so the level is launched as it stands.
        play(game, {}, row.hesitation);
        const Flight flight = watchFlight(game);
        ASSERT_TRUE(flight.finished);
        EXPECT_EQ(flight.stars, 1);
        game.wait(12s);
        // Left alone, the level pays ten seconds however long the player hesitates: 1000 + 10 *
        // 400 = 5000. Opening an editor brings back the usual countdown, here worth five seconds:
        // 1000 + 5 * 400 = 3000.
        EXPECT_EQ(shownScore(game), std::to_string(row.score));
        EXPECT_EQ(game.stored("score", "L47score"), row.score);
        EXPECT_EQ(game.stored("archiev", "arc3"), !row.opensAnEditor);
    }
}

TEST(SecondFinish, TheClockCountsTheNoEditBonusDownFromTen) {
    SecondLevel level = sureWin(0);
    level.noEditBonus = true;
    Bench game(level);
    finish(game);
    game.wait(5200ms);
    for (const char* reading : {"0:10", "0:09", "0:08"}) {
        EXPECT_TRUE(game.sees(reading)) << reading;
        // The clock takes 500 ms for a step, so each round of the loop meets the next reading.
        game.wait(500ms);
    }
}

TEST(SecondScene, Level7GivesThreeStarsOnlyForABounceOfAboutFive) {
    auto setUp = readSolution({3, 7});
    const auto bounce =
        std::ranges::find(setUp, "bounce 2", [](const Move& move) { return move.control.name; });
    // Without this check a solution that lacks the move would have the loop write through the end
    // iterator.
    ASSERT_NE(bounce, setUp.end());
    for (int halves = 0; halves <= 10; ++halves) {
        // Only this setting changes; the other moves of the solution stay. Nine halves are a
        // bounce of 4.5 and ten are 5.
        bounce->values = {halves};
        TestGame game({.scene = "colL7"});
        play(game, setUp);
        const Flight flight = watchFlight(game);
        // A lost ball counts as a miss too, so the settings below nine may fail in either way.
        EXPECT_EQ(flight.finished && flight.stars == 3, halves >= 9) << halves;
    }
}

}  // namespace
}  // namespace kestrune::second
