/*
 * Starts the game and checks what surrounds its levels: the defaults saved at the start, the back
 * key and the exit dialog, the moving background, stored values out of range, and the command
 * line. Two of the dialog tests share openAndContinue and differ in what they do while the dialog
 * fades.
 */
#include <gmock/gmock.h>

#include "shell/startup/options.h"
#include "support/matchers.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(StartUp, SavesTheDefaultsAndKeepsWhatWasStored) {
    // Declared first and so destroyed last, after the game and the second store that use its file.
    const TempFolder folder;
    const auto file = folder.path() / "progress.db";
    const TestGame first({.stored = {{"stelle", "estars7", 2}, {"music", "eff", 0}}, .progressFile = file});

    // Opens the same file while the game still exists, so the values must be on disk already and
    // not only in the game's memory.
    TestPlatform disk(file);
    const std::vector<Stored> expected{
        {"language", "lang", 1},  {"music", "audio", 1},     {"music", "eff", 0},    {"archiev", "arc1", 0},
        {"archiev", "arc5", 0},   {"archiev", "L1", 0},      {"archiev", "L80", 0},  {"stelle", "stars", 0},
        {"stelle", "estars7", 2}, {"stelle", "dstars20", 0}, {"stelle", "poss2", 0}, {"stelle", "cposs20", 0},
        {"score", "L1score", 0},  {"score", "L60score", 0}};
    for (const Stored& row : expected)
        EXPECT_EQ(disk.store.open(row.box).read(row.key), row.value) << row.key;
    // Level {1, 1} has its stars under plain stars, so stars1 must not appear. arc6 stays absent
    // until it is earned.
    for (const auto& [box, key] : {std::pair{"archiev", "arc6"},
                                   {"stelle", "dposs2"},
                                   {"stelle", "poss1"},
                                   {"stelle", "stars1"},
                                   {"score", "L61score"}}) {
        EXPECT_EQ(disk.store.open(box).read(key), std::nullopt) << key;
    }
}

TEST(StartUp, IsSilentAndDeafToTheBackKeyUntilTheMenuHasArrived) {
    TestGame game;
    // The key comes one frame before the first second is over and is dropped, not kept for later:
    // a second afterwards there is still no dialog.
    game.wait(1000ms - kFrame);
    game.pressBackKey();
    game.wait(1s);
    EXPECT_EQ(game.scene(), "menu");
    EXPECT_FALSE(game.sees("ext.png"));
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST(Keys, OnlyTheVolumeKeysAreLeftToTheDevice) {
    TestGame game;
    for (const KeyPhase phase : {KeyPhase::Down, KeyPhase::Up}) {
        // true means that the game has used the key up; false leaves it to the device.
        EXPECT_TRUE(game.app().engine.key({Key::Back, phase}));
        EXPECT_TRUE(game.app().engine.key({Key::Other, phase}));
        EXPECT_FALSE(game.app().engine.key({Key::VolumeUp, phase}));
        EXPECT_FALSE(game.app().engine.key({Key::VolumeDown, phase}));
    }
}

TEST(ExitDialog, OpensOnceInThePlayersLanguageAndQuits) {
    TestGame game({.scene = "menu", .stored = {{"language", "lang", 4}}});
    game.pressBackKey();
    game.pressBackKey();
    game.wait(1s);
    // The space at the end belongs to the text, as names are compared whole.
    EXPECT_THAT(game.all("De verdad quieres salir del juego? "), ElementsAre(At(640, 180)));
    EXPECT_FALSE(game.device().hasQuit);
    game.tap("Salir ");
    EXPECT_TRUE(game.device().hasQuit);
}

/// Opens the exit dialog, lets it come in and answers Continue, which starts its fade.
void openAndContinue(TestGame& game) {
    game.pressBackKey();
    game.wait(1s);
    game.tap("Continue ");
}

TEST(ExitDialog, ItsExitStillQuitsWhileItFadesAwayAfterContinue) {
    for (const Duration fading : {Duration{}, Duration{100ms}, Duration{400ms}}) {
        TestGame game({.scene = "menu"});
        openAndContinue(game);
        game.wait(fading);
        game.tap("Exit ");
        EXPECT_TRUE(game.device().hasQuit)
            << std::chrono::duration_cast<std::chrono::milliseconds>(fading).count();
    }

    TestGame game({.scene = "menu"});
    openAndContinue(game);
    game.wait(500ms);
    EXPECT_FALSE(game.sees("Exit "));
    game.tap({640, 410});
    EXPECT_FALSE(game.device().hasQuit) << "once it has faded away, it is gone";
}

TEST(ExitDialog, OneThatFadesAwayLeavesTheNextAlone) {
    TestGame game({.scene = "menu"});
    openAndContinue(game);
    game.wait(100ms);

    game.pressBackKey();
    game.wait(200ms);
    EXPECT_THAT(game.all("ext.png"), SizeIs(2));
    game.wait(1s);
    // The end of the old fade must not count as the closing of the new dialog, or this press would
    // open one more.
    game.pressBackKey();
    game.wait(1s);
    ASSERT_THAT(game.all("ext.png"), SizeIs(1));
    EXPECT_EQ(game.look("ext.png").alpha, 1);
}

TEST(Background, MovesToFixedPlacesHoweverOftenItIsAsked) {
    TestGame game({.scene = "menu"});
    Background& background = game.app().background;
    background.reveal(3);
    background.returnToRest(3);
    game.wait(500ms);
    EXPECT_THAT(game.look("bgn.png"), At(640, 400));
    EXPECT_THAT(game.look("bgnn3.png"), At(640, 165));

    background.zoom(3);
    game.wait(400ms);
    // Asking again must not add to the move: bgn.png goes 235 down, from 400 to 635, and bgnn3.png
    // from 165 to 400, and the scale ends at 1.15, not at 1.15 * 1.15.
    background.zoom(3);
    game.wait(500ms);
    EXPECT_THAT(game.look("bgn.png"), At(640, 635));
    EXPECT_THAT(game.look("bgnn3.png"), At(640, 400));
    EXPECT_FLOAT_EQ(game.look("bgnn3.png").scale, 1.15F);
}

TEST(Progress, AnswersWithinRangeWhateverIsStored) {
    TestGame game({.stored = {{"language", "lang", 9},
                              {"stelle", "stars", 7},
                              {"stelle", "stars2", -1},
                              {"stelle", "dposs2", 1},
                              {"score", "L1score", INT64_MAX},
                              {"score", "L2score", INT64_MAX}}});
    const Progress& progress = game.app().progress;
    EXPECT_EQ(progress.lang(), Language::English);
    EXPECT_EQ(progress.stars({1, 1}), 3);
    EXPECT_EQ(progress.stars({1, 2}), 0);
    EXPECT_FALSE(progress.isOpen({4, 2})) << "there is no such level to open";
    // Two scores of INT64_MAX do not fit in 64 bits when added, so they have to be limited before
    // or during the sum. The result is the largest number that six digits can show.
    EXPECT_EQ(progress.totalScore(), 999'999);
}

TEST(Options, AreReadOrRefused) {
    const Options options = parseOptions(std::array{"--scene", "menu", "--data-dir", "some where"});
    EXPECT_EQ(options.scene, "menu");
    EXPECT_EQ(options.dataDir, "some where");

    // In turn: an unknown option, a value without an option, an option without a value, a scene
    // name refused already at parsing, and an empty folder name.
    const std::vector<std::vector<const char*>> refused{
        {"--fast"}, {"menu"}, {"--scene"}, {"--scene", "incL21"}, {"--data-dir", ""}};
    for (const auto& arguments : refused) EXPECT_THROW(parseOptions(arguments), UsageError) << arguments[0];
}

}  // namespace
}  // namespace kestrune
