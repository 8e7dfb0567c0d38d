/*
 * Walks the game's screens by button and by back key and compares where each step leads, with
 * which transition and which sounds. One table of single steps serves two tests: one checks each
 * row exactly, the other repeats the rows in the other languages with the sound off. The remaining
 * tests chain steps, because cached screens, running transitions and the exit dialog can disturb a
 * later step even when each step works alone.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

const Heard kTick{"tick.wav"};
const Heard kClick{"butt.wav", 2};
const Heard kMusic{"bgmusic.mp3", 1};

/// Stands for the back key where a picture to tap is expected.
constexpr std::string_view kBackKey = "the back key";

// Lets the tables name the back key like any other control.
void use(TestGame& game, std::string_view control) {
    control == kBackKey ? game.pressBackKey() : game.tap(control);
}

// One step from a freshly started screen. The transition and the sounds are those found directly
// after the input, with the sounds in the order they were played.
struct Way {
    std::string from;
    std::string_view control;
    std::string to;
    Transition transition;
    std::vector<Heard> heard;
};

// The button and the key may differ on the same screen: "gamepacks" takes 500ms by button and
// 1000ms by key. Each back key row expects silence, and where the key is ignored, in "dark" and
// "risultati", the scene stays and the transition is the default one. The main menu has no such
// row because its back key opens the exit dialog.
const std::vector<Way> kWays{
    {"menu", "PLAY ", "gamepacks", {Effect::SlideDown, 1000ms}, {kTick, kMusic}},
    {"menu", "impBi.png", "settingsV", {Effect::SlideRight, 1000ms}, {kTick}},
    {"menu", "scoreBi.png", "risultatipre", {Effect::SlideLeft, 1000ms}, {kTick}},
    {"gamepacks", "iniziob.png", "inception", {Effect::SlideDown, 1000ms}, {kClick}},
    {"gamepacks", "back.png", "menu", {Effect::SlideUp, 500ms}, {kTick}},
    {"gamepacks", kBackKey, "menu", {Effect::SlideUp, 1000ms}, {}},
    {"inception", "back.png", "gamepacks", {Effect::SlideUp, 1000ms}, {kTick}},
    {"eureka", "back.png", "gamepacks", {Effect::SlideUp, 1000ms}, {kTick}},
    {"colors", "back.png", "gamepacks", {Effect::SlideUp, 1000ms}, {kClick}},
    {"darks", "back.png", "gamepacks", {Effect::SlideUp, 1000ms}, {kClick}},
    {"colors", kBackKey, "gamepacks", {Effect::SlideUp, 1000ms}, {}},
    {"settingsV", "back2.png", "menu", {Effect::SlideLeft, 1000ms}, {kTick}},
    {"settingsV", kBackKey, "menu", {Effect::SlideLeft, 1000ms}, {}},
    {"risultatipre", "Highscore ", "highs", {Effect::SlideLeft, 1000ms}, {kTick}},
    {"risultatipre", "Achievements ", "archs", {Effect::SlideLeft, 1000ms}, {kTick}},
    {"risultatipre", "back.png", "menu", {Effect::SlideRight, 1000ms}, {kTick}},
    {"risultatipre", kBackKey, "menu", {Effect::SlideRight, 1000ms}, {}},
    {"highs", "back.png", "risultatipre", {Effect::SlideRight, 500ms}, {kTick}},
    {"highs", kBackKey, "risultatipre", {Effect::SlideRight, 500ms}, {}},
    {"archs", "back.png", "risultatipre", {Effect::SlideRight, 1000ms}, {kTick}},
    {"archs", kBackKey, "risultatipre", {Effect::SlideRight, 500ms}, {}},
    {"risultati", "back.png", "menu", {Effect::CrossFade, 500ms}, {kClick}},
    {"risultati", kBackKey, "risultati", {}, {}},
    {"dark", kBackKey, "dark", {}, {}},
    {"come", "back.png", "menu", {Effect::CrossFade, 500ms}, {kClick}},
    {"come", kBackKey, "menu", {Effect::CrossFade, 1000ms}, {}},
    {"dark", "back.png", "gamepacks", {Effect::CrossFade, 500ms}, {kClick}},
};

TEST(Navigation, EveryButtonAndTheBackKeyLeadWhereTheyShould) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.from + ", " + std::string(way.control));
        TestGame game({.scene = way.from});
        // Controls can be off the screen at first; the main menu's labels, for one, come in during
        // the first second.
        game.wait(1s);
        use(game, way.control);
        // No time passes after the input, so the scene already has its new name while the
        // transition is only beginning.
        EXPECT_EQ(game.scene(), way.to);
        EXPECT_EQ(game.app().engine.scenes.transition(), way.transition);
        EXPECT_THAT(game.heard(), ElementsAreArray(way.heard));
    }
}

TEST(Navigation, TheBackKeyUnwindsEveryRoadHoweverFastItIsPressed) {
    const std::vector<std::vector<std::string_view>> roads{{"PLAY ", "iniziob.png", "back2.png"},
                                                           {"impBi.png"},
                                                           {"scoreBi.png", "Highscore "},
                                                           {"scoreBi.png", "Achievements "}};
    // Without a pause each key press lands in the transition begun by the one before; with 1s most
    // of them meet a screen at rest.
    for (const Duration pause : {Duration{}, Duration{200ms}, Duration{1s}}) {
        // One game for all roads, so that each finds whatever the others have left in the cache.
        TestGame game({.scene = "menu", .stored = {{"myRate", "time", 5}}});
        for (const auto& road : roads) {
            SCOPED_TRACE(road.back());
            for (const std::string_view control : road) {
                game.wait(1s);
                game.tap(control);
            }
            // The exit dialog's picture marks the end of the road. The limit of ten makes a screen
            // that swallows the key fail the test instead of hanging it.
            for (int presses = 0; presses < 10 && !game.find("ext.png"); ++presses) {
                game.wait(pause);
                game.pressBackKey();
            }
            game.wait(1s);
            ASSERT_EQ(game.scene(), "menu");
            // Closes the dialog so that the next road starts from a bare main menu.
            game.tap("Continue ");
            game.wait(500ms);
            // One label at its resting place shows that the menu was neither doubled nor left
            // halfway through a slide.
            EXPECT_THAT(game.all("PLAY "), ElementsAre(At(650, 710)));
        }
    }
}

TEST(Navigation, TheExitDialogStaysInFrontWhileTheMenusGoOn) {
    TestGame game({.scene = "menu"});
    game.pressBackKey();
    game.wait(1s);
    // The dialog does not block the menu behind it: this tap still changes the scene, and the
    // dialog has to survive the change.
    game.tap("PLAY ");
    game.settle();
    EXPECT_EQ(game.scene(), "gamepacks");
    game.tap("Continue ");
    game.wait(500ms);
    EXPECT_EQ(game.scene(), "gamepacks") << "the tap must not reach the slide behind the button";
    EXPECT_FALSE(game.sees("ext.png"));
}

TEST(Navigation, AfterTheOlderLevelSelectOrTheOnlineScoresTheBackKeyQuitsFromTheMainMenuAtOnce) {
    for (const char* scene : {"dark", "risultati"}) {
        TestGame game({.scene = scene});
        game.tap("back.png");
        game.settle();
        // "dark" leads back to "gamepacks" and needs one more step, while "risultati" leads
        // straight to the main menu.
        if (game.scene() == "gamepacks") game.pressBackKey();
        game.settle();
        EXPECT_FALSE(game.device().hasQuit) << scene;
        // A single press must quit here, without the exit dialog that the main menu shows
        // elsewhere.
        game.pressBackKey();
        EXPECT_TRUE(game.device().hasQuit) << scene;
    }
}

TEST(Navigation, EveryScreenWorksInEveryLanguageAndIsSilentWithTheSoundOff) {
    for (int language = 1; language <= kLanguages; ++language) {
        for (const Way& way : kWays) {
            // Labels such as "PLAY " are words of the first language and cannot be found in
            // another. The condition also skips the back key rows, whose name does not end in
            // ".png" either.
            if (language > 1 && !way.control.ends_with(".png")) continue;
            SCOPED_TRACE(way.from + " in language " + std::to_string(language));
            TestGame game(
                {.scene = way.from,
                 .stored = {{"language", "lang", language}, {"music", "eff", 0}, {"music", "audio", 0}}});
            game.wait(1s);
            use(game, way.control);
            // The transition runs to its end first, so the silence checked below covers the
            // arrival on the new screen too.
            game.settle();
            EXPECT_EQ(game.scene(), way.to);
            EXPECT_THAT(game.heard(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace kestrune
