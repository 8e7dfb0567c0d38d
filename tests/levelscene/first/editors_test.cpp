/*
 * Checks what a player can change on a board before and during the flight, and the tutorial
 * pictures that go with it. The tests load a level by name or build a small one through Bench,
 * touch it at fixed points, and compare places, stacking and sounds. An editor needs kEditorOpens
 * until its controls are complete, so a test waits that long before it uses them, or taps sooner
 * on purpose.
 */
#include "levelscene/first/bench.h"

namespace kestrune::first {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void tapTimes(TestGame& game, std::string_view button, int times) {
    for (int i = 0; i < times; ++i) game.tap(button);
}

TEST(FirstEditors, TheRotateEditorTurnsOnlyThePlatformItWasOpenedOn) {
    TestGame game({.scene = "incL3"});
    game.tap({1016, 371});
    // One frame before the time is up, conf.png is still fading in and rot1.png has not appeared.
    game.wait(kEditorOpens - kFrame);
    EXPECT_LT(game.look("conf.png").alpha, 1);
    EXPECT_FALSE(game.sees("rot1.png"));
    game.wait(kFrame);

    // While one editor is open, a tap on another platform opens nothing: the single conf.png stays
    // with the first.
    game.tap({326, 511});
    EXPECT_THAT(game.all("conf.png"), ElementsAre(At(1018, 527)));
    EXPECT_THAT(game.look("rot1.png"), At(893, 427));
    EXPECT_THAT(game.look("rot2.png"), At(1138, 427));
    // Three turns one way and one back leave two steps, all on the platform whose editor is open.
    tapTimes(game, "rot1.png", 3);
    game.tap("rot2.png");
    game.tap("conf.png");
    EXPECT_NEAR(game.all("piatt1.png")[0].rotation, 110, 0.01);
    EXPECT_EQ(game.all("piatt1.png")[1].rotation, 0);
    EXPECT_THAT(game.heard(), IsEmpty());

    // The second time, the confirm button is there at once. An early confirm leaves nothing behind.
    game.tap({326, 511});
    EXPECT_EQ(game.look("conf.png").alpha, 1);
    game.tap("conf.png");
    // This is longer than kEditorOpens, so turn buttons that were still on their way would have
    // arrived.
    game.wait(1s);
    EXPECT_THAT(stacking(game, {"conf.png", "rot1.png", "rot2.png"}), IsEmpty());
}

TEST(FirstEditors, AnyOpenEditorBarsTheOthersAndPlay) {
    struct Case {
        Vec2 piece;
        const char* closer;
    };
    // Each row has a piece and the control that closes its editor, which for the third is up.png.
    const std::array<Case, 3> editors{
        {{{416, 121}, "conf.png"}, {{1116, 291}, "conf.png"}, {{645, 325}, "up.png"}}};
    const std::vector<std::string> controls{"conf.png", "rot1.png", "plus.png", "up.png"};
    for (const Case& editor : editors) {
        SCOPED_TRACE(editor.piece.x);
        TestGame game({.scene = "eurL6"});
        game.tap(editor.piece);
        game.wait(kEditorOpens);
        const auto shown = stacking(game, controls);
        // This taps the piece whose editor is open as well, and that must not add a second set of
        // controls.
        for (const Case& other : editors) game.tap(other.piece);

        // A barred launch shows playBpn.png instead, still full after 500 ms and gone after 1 s.
        game.tap(kPlay);
        game.wait(500ms);
        EXPECT_EQ(game.look("playBpn.png").alpha, 1);
        game.wait(500ms);
        EXPECT_FALSE(game.sees("playBpn.png"));
        EXPECT_THAT(game.heard(), IsEmpty());
        EXPECT_EQ(stacking(game, controls), shown);

        game.tap(editor.closer);
        game.tap(kPlay);
        EXPECT_TRUE(game.sees("ball.png"));
    }
}

TEST(FirstEditors, EachBouncePlatformCountsForItselfAndNeverBelowZero) {
    TestGame game({.scene = "incL19"});
    // Gives back what is drawn on top after the tap, which is the label with the new count. The
    // wait is long enough for an editor that has just been opened.
    const auto press = [&](std::string_view button) {
        game.wait(500ms);
        game.tap(button);
        return game.screen().back();
    };
    game.tap({1116, 451});
    // The counter goes from 2 to 1, 0 and 0 and then up to 1, so a press at zero is not held
    // against the next plus.
    EXPECT_EQ(press("meno.png").name, "x1");
    EXPECT_EQ(press("meno.png").name, "x0");
    EXPECT_EQ(press("meno.png").name, "x0");
    EXPECT_EQ(press("plus.png").name, "x1");
    game.tap("conf.png");

    game.tap({666, 71});
    EXPECT_THAT(press("plus.png"), At(666, 71));
    // The label starts on the platform and has risen 24 px after 100 ms.
    game.wait(100ms);
    EXPECT_THAT(game.look("x2"), At(666, 47));
}

TEST(FirstEditors, TheBounceIsHalfTheCounterAtTheLaunch) {
    Bench game(emptyBoard({.at = {400, 200}, .impulse = {0, 60}}, {Bouncy{.at = {400, 600}, .counter = 1}}));
    game.tap({400, 600});
    game.wait(kEditorOpens);
    // The counter is 1 + 2 = 3 at the launch, for a bounce of 1.5. If the five presses during the
    // flight counted, it would be 8 and the bounce 4.
    tapTimes(game, "plus.png", 2);
    // The editor has to be closed first, since an open one bars the launch.
    game.tap("conf.png");
    game.tap(kPlay);
    game.tap({400, 600});
    game.wait(kEditorOpens);
    tapTimes(game, "plus.png", 5);  // too late

    float falling = 0;
    // Each call of ballVelocity lets a frame pass, so the loop follows the fall until the ball
    // moves upwards, and `falling` keeps the greatest speed before the hit.
    for (float speed = 0; speed >= 0; speed = ballVelocity(game).y) falling = std::max(falling, speed);
    EXPECT_NEAR(-ballVelocity(game).y / falling, 1.5, 0.1);
}

TEST(FirstEditors, ABouncePlatformCanOpenAtTheTouchDownWithItsOwnOffsets) {
    TestGame game({.scene = "incL16"});
    game.press({151, 431});
    game.wait(kEditorOpens);
    // The finger is still down, so the editor opened on the press and did not wait for the
    // release. The button stands 113 px to the left of the touch and 56 px below it.
    EXPECT_THAT(game.look("meno.png"), At(38, 487));
    game.release();
    EXPECT_THAT(game.look("plus.png"), At(273, 487));
    EXPECT_THAT(game.look("conf.png"), At(153, 587));
}

TEST(FirstDrag, APlatformKeepsItsOffsetFromTheFingerThatCameDownOnIt) {
    TestGame game({.scene = "incL14"});
    game.tap({916, 231});  // an open editor is no hindrance
    // The finger comes down 10 px to the right of the platform's centre and 20 px above it, and
    // keeps that distance: (1026 - 10, 481 + 20) is (1016, 501).
    game.drag({426, 281}, {1026, 481});
    EXPECT_THAT(game.all("piatt4.png"), ElementsAre(At(1016, 501), At(216, 301)));

    // A finger that came down elsewhere does not pick up the platform that it slides onto.
    game.press({50, 50});
    game.moveTo({216, 301});
    game.release();
    EXPECT_THAT(game.all("piatt4.png"), ElementsAre(At(1016, 501), At(216, 301)));

    game.tap("replB.png");
    EXPECT_THAT(game.all("piatt4.png"), ElementsAre(At(416, 301), At(216, 301)));
}

TEST(FirstDrag, APlatformDraggedInFlightTakesItsBodyAlong) {
    Bench game(emptyBoard({.at = {400, 100}}, {Draggable{.at = {800, 400}}}));
    game.tap(kPlay);
    game.wait(200ms);
    // The ball drops along x 400 and the platform starts at x 800, so the bounce is heard only if
    // the body has moved along with the picture.
    game.drag({800, 400}, {400, 400});
    EXPECT_TRUE(waitToHear(game, "bounce.mp3", 2s));
}

TEST(FirstDrag, TheRecordDecidesWhatCoversWhat) {
    const TestGame game({.scene = "eurL15"});
    // piatt4.png stands at both ends of the row, so no fixed order by kind of piece could give
    // this result.
    EXPECT_THAT(stacking(game, {"piatt4.png", "plat.png", "tubo.png", "ring.png", "glstarm.png", "imp.png"}),
                ElementsAre("piatt4.png", "plat.png", "tubo.png", "ring.png", "glstarm.png", "glstarm.png",
                            "glstarm.png", "imp.png", "imp.png", "piatt4.png"));
}

/// The tutorial pictures that are shown once every fade is over.
std::vector<std::string> tutorialsOf(TestGame& game) {
    game.wait(700ms);
    std::vector<std::string> names;
    for (const Seen& seen : game.screen()) {
        if (seen.name.starts_with("tut")) names.push_back(seen.name);
    }
    return names;
}

TEST(FirstTutorials, TheFirstLevelLeadsThroughItsFourSteps) {
    TestGame game({.scene = "incL1", .stored = {{"language", "lang", 3}}});
    EXPECT_THAT(tutorialsOf(game), ElementsAre("tut13.png"));
    EXPECT_THAT(stacking(game, {"tut13.png", "plat.png"}), ElementsAre("tut13.png", "plat.png"));
    // Each touch takes the present picture away and brings the next, so a single name is left
    // every time.
    for (const auto& [touched, shown] :
         {std::pair{"piatt1.png", "tut23.png"}, {"rot2.png", "tut33.png"}, {"conf.png", "tut43.png"}}) {
        game.tap(touched);
        EXPECT_THAT(tutorialsOf(game), ElementsAre(shown));
    }

    // A confirm that comes before the second step has appeared keeps it away.
    game.tap("piatt1.png");
    game.tap("conf.png");
    EXPECT_THAT(tutorialsOf(game), ElementsAre("tut43.png"));
    game.tap(kPlay);
    EXPECT_FALSE(game.sees("tut43.png"));
}

TEST(FirstTutorials, EachAnswersItsOwnCues) {
    struct Case {
        const char* level;
        std::vector<const char*> touched;
        std::vector<std::string> shown;
    };
    // An empty last column means that no picture remains. In incL9, tut7.png shows untouched;
    // piatt1.png clears it, piatt3.png puts tut8.png in its place, and conf.png then clears that
    // too.
    const std::vector<Case> cases{
        {"incL4", {"piatt2.png"}, {"tut6.png"}},
        {"incL4", {"piatt1.png", "conf.png"}, {}},
        {"incL9", {}, {"tut7.png"}},
        {"incL9", {"piatt1.png"}, {}},
        {"incL9", {"piatt3.png"}, {"tut8.png"}},
        {"incL9", {"piatt3.png", "conf.png"}, {}},
        {"incL12", {"piatt4.png"}, {}},
        {"incL20", {"piatt1.png"}, {"tut121.png"}},
        {"incL20", {"wirl2.png"}, {"tut11.png"}},
    };
    for (const Case& row : cases) {
        TestGame game({.scene = row.level});
        for (const char* piece : row.touched) {
            // A piece touched in the round before may have opened an editor, whose conf.png has to
            // be there before it can be tapped.
            game.wait(kEditorOpens);
            game.tap(piece);
        }
        EXPECT_EQ(tutorialsOf(game), row.shown) << row.level << " after " << row.touched.size() << " touches";
    }
}

TEST(FirstTutorials, TheBounceEditorBringsItsOwnPictureBackDuringTheFlight) {
    TestGame game({.scene = "incL9"});
    game.wait(kEditorOpens);
    game.tap(kPlay);
    game.tap({336, 601});  // before the ball reaches the platform
    EXPECT_FALSE(game.sees("tut8.png"));
    game.wait(250ms);
    // An alpha of about 0.5 after 250 ms catches the picture halfway through its fade.
    EXPECT_NEAR(game.look("tut8.png").alpha, 0.5, 0.1);
    EXPECT_THAT(tutorialsOf(game), ElementsAre("tut8.png"));
    game.tap("conf.png");
    EXPECT_FALSE(game.sees("tut8.png"));
}

}  // namespace
}  // namespace kestrune::first
