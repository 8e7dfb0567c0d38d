/*
 * Exercises what carries a ball across the second pack's levels: coloured tubes, grey tubes that
 * the player paints, tubes that slide between stops, and pairs of whirls. Most tests clear a real
 * or made-up level of obstacles, aim the ball straight at one intake, launch it, then judge by the
 * sounds heard and by where the next ball appears. A passage that leads nowhere ends in a restart,
 * which the tests see as the ball no longer being launched. Reading the heard sounds also empties
 * them, so each check covers only what came since the one before.
 */
#include "levelscene/second/bench.h"

namespace kestrune::second {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// `level` with only its tubes and whirls in the way, and the ball shot into the tube of that number.
SecondLevel shotInto(SecondLevel level, int number, Vec2 shift = {}) {
    // Tubes are numbered from 1 here, and at() throws for a number the level does not have.
    const TubeRecord& tube = level.tubes.at(number - 1);
    // The shot is laid out in the tube's own frame and then turned with it, so it enters along the
    // axis at any rotation. An upright tube at {100, 300} has its pivot at {162, 425}, and the
    // ball starts 160 above that, at {162, 265}, heading down.
    const Transform pose = Transform::of(tube.at + Vec2{62, 125} + shift, tube.rotation, {1, 1});
    level.platforms.clear();
    // Off the screen, where no star can be collected on the way and change what is heard.
    level.stars.fill({-200, -200});
    return withShot(level, pose.apply({0, -160}), pose.direction({0, kFullSpeed}));
}

/// Launches, and gives the centre of the ball that comes out a second after the entry; none after a restart.
std::optional<Vec2> transit(TestGame& game) {
    // The one-second wait matches the delay between entry and exit, so the new ball is only just
    // out when it is measured. Taking twice its velocity off the position leads back to roughly
    // where it started, which is why ComesOutAt allows a small error. Without a launched ball
    // there is nothing to look up, hence the early return.
    game.tap(kPlay);
    EXPECT_TRUE(waitToHear(game, "in.mp3", 1s));
    game.wait(1s);
    if (!launched(game)) return std::nullopt;
    const Vec2 speed = ballVelocity(game);
    return game.find("ball.png")->position - speed * 2;
}

/// The new ball has flown for a frame before it can be seen, so its start is known only roughly.
auto ComesOutAt(float left, float top) {
    // Compares corners rather than centres, so that expected places are written in the same
    // coordinates as a level's ball record. An empty optional, meaning a restart, never matches.
    const auto distance = [corner = Vec2{left, top}](Vec2 centre) { return length(ballAt(centre) - corner); };
    return testing::Optional(testing::ResultOf(distance, testing::Lt(2)));
}

// Returns as soon as the colour is tapped, while the tube is still changing; callers that need the
// finished paint must wait for it themselves.
void paint(TestGame& game, Vec2 tube, std::string_view button) {
    game.tap(tube);
    game.wait(200ms);
    game.tap(button);
}

// Both are places in colL6 only; the grey tube of colL8 is elsewhere.
constexpr Vec2 kTopGreyTube{712, 45};
constexpr Vec2 kLeftGreyTube{12, 325};

TEST(SecondTube, SwallowsTheBallAndThrowsANewOneASecondLater) {
    Bench game(shotInto(colL4, 1));
    game.tap(kPlay);
    // Channel 7 starting marks the moment of entry, from which the waits below count: 100 ms, then
    // 900 ms less a frame with no sound, then the frame that completes the second and brings
    // out.mp3.
    ASSERT_TRUE(game.waitUntil([&] { return game.speaker().playing(7); }, 1s));
    EXPECT_THAT(game.heard(), ElementsAre(kClick, Heard{"in.mp3", 7}));
    game.wait(100ms);
    EXPECT_EQ(game.find("ball.png"), nullptr);
    game.wait(900ms - kFrame);
    EXPECT_THAT(game.heard(), IsEmpty());

    game.wait(kFrame);
    EXPECT_THAT(game.heard(), ElementsAre(Heard{"out.mp3", 8}));
    // The new ball starts at x 137 and has already flown 54 to the right in its first frame.
    EXPECT_THAT(game.find("ball.png")->position, Near(137 + 54, 327));
    game.wait(kFrame);
    EXPECT_THAT(stacking(game, {"ball.png", "cest.png", "tubod.png"}),
                ElementsAre("ball.png", "cest.png", "tubod.png", "tubod.png"));
}

TEST(SecondTube, OnlyTheBigIntakeTakesABallWellOffTheAxis) {
    for (const Intake intake : {Intake::Small, Intake::Big}) {
        // The axis of an upright tube lies 62 to the right of its corner, here at x 162, so this
        // ball comes down 75 beside it.
        SecondLevel level = withShot(sureWin(0), {162 + 75, 100});
        level.tubes = {{.at = {100, 300}, .intake = intake}};
        Bench game(level);
        game.tap(kPlay);
        EXPECT_EQ(waitToHear(game, "in.mp3", 1s), intake == Intake::Big);
    }
}

TEST(SecondTube, ABallThatIsFadingIntoOneIsTakenByNothingElse) {
    SecondLevel level = withShot(sureWin(0), {162, 100});
    // The second tube overlaps the first and the whirl lies further down the same line, so each
    // would have its chance if a fading ball could still be taken. Either would add another
    // in.mp3. The 900 ms are too short for the first tube's out.mp3, which is why one entry is all
    // that may be heard.
    level.tubes = {{.at = {100, 300}}, {.at = {100, 360}}};
    level.whirls = WhirlPairRecord{.entryAt = {87, 480}, .exitAt = {900, 400}};
    Bench game(level);
    game.tap(kPlay);
    game.wait(900ms);
    EXPECT_THAT(game.heard(), ElementsAre(kClick, Heard{"in.mp3", 7}));
}

// The tube's exit throws the new ball from the original start with the original impulse, so it
// falls into the same tube again and again. With a limit of 3 the ball comes out three times and
// the fourth entry ends the attempt without a loss sound. Without a limit, 27 passes of a little
// over a second each fill the half minute, and then the ball counts as lost.
TEST(SecondTube, ALoopEndsAtItsPassLimitOrElseAfterHalfAMinute) {
    struct Case {
        std::optional<int> passLimit;
        Service service;
        int exits;
        bool lost;
    };
    for (const Case& row :
         {Case{3, Service::Throughout, 3, false}, Case{std::nullopt, Service::UntilFirstExit, 1, true},
          Case{std::nullopt, Service::FromFirstExit, 0, true},
          Case{std::nullopt, Service::Throughout, 27, true}}) {
        SCOPED_TRACE(row.exits);
        SecondLevel level = shotInto(colL4, 1);
        level.tubes[0].service = row.service;
        // With the walls gone, nothing of the tube stops a ball that it does not swallow while out
        // of service, so that ball flies on and is lost.
        level.tubes[0].walls.clear();
        level.tubes[0].exits = {{2, level.ball.at, level.ball.impulse, row.passLimit}};
        Bench game(level);
        // The second attempt must give the same count as the first, which holds only if a restart
        // resets both the passes used and the tube's service.
        for (int attempt = 0; attempt < 2; ++attempt) {
            game.tap(kPlay);
            ASSERT_TRUE(game.waitUntil([&] { return !launched(game); }, 30s));
            const std::vector<Heard> heard = game.heard();
            EXPECT_EQ(std::ranges::count(heard, "out.mp3", &Heard::name), row.exits);
            EXPECT_EQ(heard.back().name, row.lost ? "repl.mp3" : "in.mp3");
            EXPECT_FALSE(game.speaker().playing(7));
        }
    }
}

TEST(SecondTube, OneThatLeadsNowhereCannotUndoAFinish) {
    SecondLevel level = sureWin(1);
    level.tubes = {{.colour = TubeColour::Red, .at = {573, 400}}};
    // On the tube's axis, as 573 + 62 is 635, and shot upwards, so the ball finishes first and
    // enters the tube afterwards. The three seconds that follow leave time for a restart, and the
    // stored result must survive them.
    level.ball = {.at = ballAt({635, 710}), .impulse = {0, -200}};
    Bench game(level);
    game.tap(kPlay);
    ASSERT_TRUE(waitToHear(game, "tada.mp3"));
    ASSERT_TRUE(waitToHear(game, "in.mp3"));
    game.wait(3s);
    EXPECT_EQ(game.stored("stelle", "cposs4"), 1);
}

// Painting links the grey tube, number 5, with the tube of that colour in both directions. Painted
// red, it lets out at {100, 410} what enters tube 1, and what enters tube 5 comes out at {695,
// 690}, while tube 4 leads nowhere. Tube 2 needs no paint. The launch follows the colour tap at
// once, so the link must not wait for the new picture.
TEST(SecondGreyTube, JoinsTheTubesOfTheColourItIsGivenEvenWhileStillBeingPainted) {
    struct Case {
        const char* button;
        int entered;
        std::optional<Vec2> exit;
    };
    const std::vector<Case> cases{
        {"confr.png", 1, Vec2{100, 410}}, {"confr.png", 4, std::nullopt}, {"confr.png", 5, Vec2{695, 690}},
        {"confg.png", 4, Vec2{100, 410}}, {"confg.png", 1, std::nullopt}, {"confg.png", 5, Vec2{625, 120}},
        {nullptr, 1, std::nullopt},       {nullptr, 5, std::nullopt},     {nullptr, 2, Vec2{275, 120}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases.data());
        Bench game(shotInto(colL8, row.entered));
        if (row.button != nullptr) paint(game, {12, 455}, row.button);
        if (row.exit) {
            EXPECT_THAT(transit(game), ComesOutAt(row.exit->x, row.exit->y));
        } else {
            EXPECT_EQ(transit(game), std::nullopt);
            // Only the entry was heard, which the wait inside transit() has used up: neither a new
            // ball nor a loss makes a sound here.
            EXPECT_THAT(game.heard(), IsEmpty());
            EXPECT_TRUE(game.sees("tubox.png"));
        }
    }
}

TEST(SecondGreyTube, OpensAndIsPaintedAtTheTouchDownOnceOnly) {
    TestGame game({.scene = "colL6"});
    // The press alone opens the colours. The finger then slides to {50, 200}, exactly where
    // confb.png appears, and letting go there must not choose it.
    game.press(kLeftGreyTube);
    game.wait(200ms);
    game.moveTo({50, 200});
    game.release();
    EXPECT_THAT(game.all("confb.png"), ElementsAre(At(50, 200)));
    EXPECT_THAT(game.all("confr.png"), ElementsAre(At(150, 200)));
    EXPECT_THAT(stacking(game, {"tut141.png", "tut151.png", "tut161.png", "playbimp.png"}),
                ElementsAre("tut151.png", "tut161.png", "playbimp.png"));

    game.press({150, 200});
    // playbimp.png shows while colours are on offer, so its absence before the release proves that
    // the press itself has chosen.
    EXPECT_FALSE(game.sees("playbimp.png"));
    game.release();
    game.wait(200ms);
    // The painted picture arrives between 200 and 400 ms after the choice.
    EXPECT_THAT(game.all("tuboe.png"), ElementsAre(At(712, 795))) << "only the tube in the floor";
    EXPECT_THAT(game.all("tubox.png"), ElementsAre(At(712, 45)));
    game.wait(200ms);
    EXPECT_THAT(game.all("tuboe.png"), ElementsAre(At(12, 325), At(712, 795)));

    // A tube that has its colour offers no other.
    game.tap(kLeftGreyTube);
    EXPECT_FALSE(game.sees("confr.png"));
    game.tap(kTopGreyTube);
    game.wait(200ms);
    EXPECT_FALSE(game.sees("tut151.png")) << "it is shown only once";
}

TEST(SecondGreyTube, OffersNoColoursInFlight) {
    TestGame game({.scene = "colL6"});
    game.tap(kPlay);
    game.tap(kLeftGreyTube);
    EXPECT_FALSE(game.sees("confr.png"));
}

TEST(SecondGreyTube, RefusesTheOtherOnesColourAndThenOpensAgain) {
    Bench game(shotInto(colL6, 4));
    // Once the left tube is blue, the top one may not be. The refusal closes the colours at once
    // and shows ics.png, and the tube stays shut for 1.2 seconds: 700 ms and 500 ms less a frame
    // are still too early, one more frame is enough.
    paint(game, kLeftGreyTube, "confb.png");
    paint(game, kTopGreyTube, "confb.png");
    EXPECT_FALSE(game.sees("playbimp.png"));
    game.tap("confr.png");
    game.wait(700ms);
    EXPECT_THAT(game.all("ics.png"), ElementsAre(At(712, 167)));
    game.wait(500ms - kFrame);
    game.tap(kTopGreyTube);
    EXPECT_FALSE(game.sees("confr.png"));
    EXPECT_THAT(game.all("tubox.png"), SizeIs(1));

    game.wait(kFrame);
    paint(game, kTopGreyTube, "confr.png");
    EXPECT_THAT(transit(game), ComesOutAt(675, 150));
}

TEST(SecondGreyTube, Level6LeadsEachFloorTubeToTheGreyTubeOfItsColour) {
    struct Case {
        const char* left;
        const char* top;
        int entered;
        std::optional<Vec2> exit;
    };
    constexpr Vec2 kLeftMouth{100, 290};
    constexpr Vec2 kTopMouth{675, 150};
    // Floor tube 3 is joined by blue and floor tube 4 by red, so swapping the two paints swaps the
    // mouths. A single painted tube does not help a ball that enters a tube of another colour.
    const std::vector<Case> cases{
        {nullptr, nullptr, 3, std::nullopt},       {nullptr, nullptr, 4, std::nullopt},
        {"confb.png", "confr.png", 3, kLeftMouth}, {"confb.png", "confr.png", 4, kTopMouth},
        {"confr.png", "confb.png", 4, kLeftMouth}, {"confr.png", "confb.png", 3, kTopMouth},
        {nullptr, "confb.png", 4, std::nullopt},   {"confb.png", nullptr, 2, std::nullopt},
        {nullptr, nullptr, 1, std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases.data());
        Bench game(shotInto(colL6, row.entered));
        if (row.left != nullptr) paint(game, kLeftGreyTube, row.left);
        // Long enough for a tube to finish changing, so unlike in the level 8 test no ball meets a
        // half-painted one.
        game.wait(400ms);
        if (row.top != nullptr) paint(game, kTopGreyTube, row.top);
        game.wait(400ms);
        if (row.exit) {
            EXPECT_THAT(transit(game), ComesOutAt(row.exit->x, row.exit->y));
        } else {
            EXPECT_EQ(transit(game), std::nullopt);
        }
    }
}

TEST(SecondSlidingTube, StepsBetweenItsStopsAndTakesIntakeAndExitAlong) {
    for (const int entered : {1, 2}) {
        // Tube 1 is the one that slides. The taps below leave it at y 325, 300 above its start at
        // 625, so the shot into it is raised by as much. Tube 2 stays put and sends its ball out
        // of the sliding tube, whose exit must have moved too.
        Bench game(shotInto(colL11, entered, {0, entered == 1 ? -300.0F : 0}));
        // Looks the arrows up anew for each tap, because they travel with the tube.
        const auto step = [&game](std::size_t arrow) { game.tap(game.all("up.png").at(arrow).centre); };
        game.tap({1262, 625});
        // The back arrow does nothing at the first stop, so the arrows are still where they
        // opened.
        step(1);
        EXPECT_THAT(game.all("up.png"), ElementsAre(At(1137, 750), At(1237, 750)));
        for (int i = 0; i < 5; ++i) step(0);
        EXPECT_THAT(game.all("tubof.png").front(), At(1262, 225));
        EXPECT_THAT(game.look("playbimp.png"), At(95, 715));
        game.tap("conf.png");

        game.tap({1262, 225});
        step(1);
        EXPECT_THAT(game.look("conf.png"), At(1084, 341));
        game.tap("conf.png");
        EXPECT_THAT(transit(game), entered == 1 ? ComesOutAt(100, 390) : ComesOutAt(1100, 290));
    }
}

TEST(SecondSlidingTube, APressHoldsOnlyInsideItsOwnTouchBox) {
    // Upright, so that no edge of its box lies off the screen.
    constexpr Vec2 kTube{1112, 795};
    struct Case {
        /// With none, the tap on the tube is tried.
        const char* button;
        Vec2 edge;
    };
    const std::vector<Case> cases{{nullptr, {-110, 0}}, {nullptr, {80, 0}},   {nullptr, {0, -50}},
                                  {"up.png", {20, 0}},  {"up.png", {0, -30}}, {"conf.png", {25, 0}},
                                  {"conf.png", {0, 25}}};
    // Each press starts on the control's centre and slips towards one edge. A slip of exactly that
    // distance still counts, and one 2% longer does not: for the tube's left edge, 110 against
    // 112.2. Any change in the printed screen means that the press was accepted.
    for (const Case& row : cases) {
        for (const bool inside : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << (row.button != nullptr ? row.button : "tube") << row.edge << inside);
            TestGame game({.scene = "colL14"});
            if (row.button != nullptr) game.tap(kTube);
            const std::string before = testing::PrintToString(game.screen());
            // The step arrow, since the back arrow has nothing to do at the first stop.
            const Vec2 point = row.button != nullptr ? game.all(row.button).front().centre : kTube;
            tapWithSlip(game, point, row.edge * (inside ? 1 : 1.02F));
            EXPECT_EQ(testing::PrintToString(game.screen()) != before, inside);
        }
    }
}

TEST(SecondSlidingTube, TakesItsWallsAlong) {
    // shotInto() serves only to clear the level here; its shot is replaced by one that comes down
    // beside the tube's axis, onto the wall. A ball still above y 275 after 300 ms has met that
    // wall at its raised place.
    Bench game(withShot(shotInto(colL11, 1), {1215, 100}));
    game.tap({1262, 625});
    for (int i = 0; i < 3; ++i) game.tap(game.all("up.png").front().centre);
    game.tap("conf.png");
    game.tap(kPlay);
    game.wait(300ms);
    EXPECT_LT(game.find("ball.png")->position.y, 275);
}

TEST(SecondWhirls, ThrowASecondBallInTheDirectionLastPicked) {
    struct Case {
        /// From the exit whirl's centre.
        std::vector<Vec2> arrows;
        Vec2 velocity;
    };
    // With no arrow picked the ball goes up. Choosing closes the arrows, so each further pick taps
    // the whirl again, and the last one counts: left and then down throws down.
    const std::vector<Case> cases{{{}, {0, -54}},
                                  {{{-105, 0}}, {-54, 0}},
                                  {{{105, 0}}, {54, 0}},
                                  {{{-105, 0}, {0, 105}}, {0, 54}},
                                  {{{105, 0}, {0, -105}}, {0, -54}}};
    constexpr Vec2 kExit{725, 177};
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases.data());
        Bench game(withShot(shotInto(colL15, 1), {125, 300}));
        for (const Vec2 arrow : row.arrows) {
            game.tap(kExit);
            game.tap(kExit + arrow);
        }
        game.tap(kPlay);
        ASSERT_TRUE(game.waitUntil([&] { return game.speaker().playing(25); }, 1s));
        game.wait(50ms);
        EXPECT_THAT(game.heard(), ElementsAre(kClick, Heard{"in.mp3", 25}, Heard{"out.mp3", 30}));
        // The ball starts {2, 17} off the whirl's centre and is seen after a frame of flight.
        // Thrown left, it is therefore expected at {673, 194}.
        const Vec2 flown = kExit + Vec2{2, 17} + row.velocity;
        EXPECT_THAT(game.find("ball.png")->position, Near(flown.x, flown.y));
        game.wait(200ms);
        EXPECT_THAT(stacking(game, {"wirl.png", "wirl2.png"}), IsEmpty());
    }
}

TEST(SecondWhirls, SwallowOnceAndTheSecondBallCanBeLost) {
    SecondLevel level = withShot(sureWin(0), {100, 375}, {kFullSpeed, 0});
    // The exit lies straight below the entry, so the second ball, thrown up by default, crosses
    // the entry whirl again. A single in.mp3 shows that it is not swallowed twice, and repl.mp3
    // that losing it ends the attempt.
    level.whirls = WhirlPairRecord{.entryAt = {200, 300}, .exitAt = {200, 550}};
    Bench game(level);
    game.wait(100ms);
    EXPECT_NEAR(game.look("wirl.png").rotation, 21, 0.01);
    game.tap(kPlay);
    ASSERT_TRUE(game.waitUntil([&] { return !launched(game); }, 2s));
    EXPECT_THAT(game.heard(),
                ElementsAre(kClick, Heard{"in.mp3", 25}, Heard{"out.mp3", 30}, Heard{"repl.mp3", 4}));
}

}  // namespace
}  // namespace kestrune::second
