/*
 * Checks how the main menu enters, leaves and changes language, and when it asks the player for a
 * rating. The prompt depends on a stored counter, "myRate"/"time", which moves when the menu is
 * built and when the prompt is answered, but not when a cached menu is shown again. The tests
 * therefore either start the game with a chosen counter or go through the settings, from which the
 * menu returns newly built.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Makes one round trip that counts as a new build of the main menu. It returns right after the
// back key, so the wait at its start also lets the previous visit's slide finish.
void visitSettings(TestGame& game) {
    game.wait(1s);
    game.tap("impBi.png");
    game.settle();
    game.pressBackKey();
}

TEST(MainMenu, BouncesInWhenBuiltButSlidesWithTheSceneAroundTheCarousel) {
    TestGame game;
    game.wait(100ms);
    EXPECT_FALSE(game.sees("PLAY "));
    game.wait(900ms);
    EXPECT_THAT(game.all("impB.png"), ElementsAre(At(150, 690), At(1130, 690)));
    EXPECT_THAT(game.look("menubuttp.png"), At(640, 710));

    game.tap("PLAY ");
    game.settle();
    game.pressBackKey();
    // At 900ms of the 1000ms slide the button is opaque but still below its resting height of 710,
    // so it travels with the scene and has no entrance of its own.
    game.wait(900ms);
    EXPECT_EQ(game.look("PLAY ").alpha, 1);
    EXPECT_GT(game.look("PLAY ").centre.y, 720);
    game.settle();
    EXPECT_THAT(game.look("PLAY "), At(650, 710));
    EXPECT_EQ(game.stored("myRate", "time"), 1) << "the cached menu does not count";

    // Discards the sounds heard so far, so that the next check sees only those of the second tap.
    game.heard();
    game.tap("PLAY ");
    EXPECT_THAT(game.heard(), ElementsAre(Heard{"tick.wav"})) << "the music plays on";
}

TEST(MainMenu, IsSweptAsideForTheSettingsAndComesBackInTheNewLanguage) {
    TestGame game({.scene = "menu", .stored = {{"language", "lang", 2}}});
    game.wait(1s);
    ASSERT_TRUE(game.sees("GIOCA "));
    game.tap("impBi.png");
    game.wait(400ms);
    EXPECT_FALSE(game.sees("impB.png") || game.sees("title3.png"));
    game.settle();
    game.tap("dx.png");
    game.pressBackKey();
    game.settle();
    // One match also proves that no label in the old language remains.
    EXPECT_THAT(game.all("SPIELEN "), ElementsAre(At(650, 710)));
}

TEST(RatePrompt, ComesAtTheFourthLaunchAndStaysDueUntilItIsAnswered) {
    const TempFolder folder;
    // The launches share one progress file. The first three only count; the fourth asks, and the
    // fifth asks again because nobody answered.
    for (const std::size_t prompts : {0, 0, 0, 1, 1}) {
        TestGame game({.progressFile = folder.path() / "progress.db"});
        EXPECT_THAT(game.device().alerts, SizeIs(prompts));
    }
}

TEST(RatePrompt, ReturnsAtTheThirdBuildAfterLaterAndNeverAfterARefusal) {
    TestGame game({.stored = {{"myRate", "time", 3}}});
    ASSERT_THAT(game.device().alerts, SizeIs(1));
    EXPECT_THAT(game.device().alerts[0].buttons, ElementsAre("Ok", "Leave for later", "I don't want"));
    // Answers are numbered from 1, so 2 is "Leave for later".
    game.device().answerAlert(2);
    for (const std::size_t prompts : {0, 0, 1}) {
        visitSettings(game);
        ASSERT_THAT(game.device().alerts, SizeIs(prompts));
    }

    // The menu that asked is dropped before the answer comes.
    game.wait(1s);
    game.tap("scoreBi.png");
    game.wait(2s);
    game.device().answerAlert(3);
    game.pressBackKey();
    // Four visits are one more than it took for the postponed prompt to return.
    for (int visit = 0; visit < 4; ++visit) visitSettings(game);
    EXPECT_THAT(game.device().alerts, IsEmpty());
    EXPECT_THAT(game.device().openedUrls, IsEmpty());
}

TEST(RatePrompt, OkOpensTheReviewPageOfThePlatform) {
    const BuildSettings hosts{.googlePlayHost = "play.test", .appStoreHost = "store.test"};
    BuildSettings complete = hosts;
    complete.androidPackageId = "test.kestrune";
    complete.iosAppId = "42";
    const std::string appStore =
        "itms-apps://store.test/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=";
    // Both lines are printed if the ids are missing, whichever platform is running.
    const std::string complaints = "######## NO ANDROID ID\n######## NO IOs ID\n";

    // Any platform here other than "Android" is sent to the App Store address, and a missing id is
    // replaced by a marker in the URL.
    const std::vector<std::tuple<std::string, BuildSettings, std::string, std::string>> cases{
        {"Android", complete, "https://play.test/store/apps/details?id=test.kestrune", ""},
        {"Android", hosts, "https://play.test/store/apps/details?id=NO_ANDROID_ID", complaints},
        {"iOS", complete, appStore + "42", ""},
        {"Linux", hosts, appStore + "NO_IOS_ID", complaints}};
    for (const auto& [platform, settings, url, console] : cases) {
        TestGame game({.stored = {{"myRate", "time", 3}}, .settings = settings, .platformName = platform});
        game.device().answerAlert(1);
        EXPECT_THAT(game.device().openedUrls, ElementsAre(url));
        EXPECT_EQ(game.console(), console);
        EXPECT_EQ(game.stored("myRate", "time"), 5);
    }
}

TEST(RatePrompt, LeavesACounterThatItNeverWroteAlone) {
    // A stored 0 is not the same as no entry: a fresh game starts counting and stores 1, while
    // this 0 stays as it is.
    for (const int counter : {-1, 0, 4}) {
        TestGame game({.stored = {{"myRate", "time", counter}}});
        EXPECT_THAT(game.device().alerts, IsEmpty());
        EXPECT_EQ(game.stored("myRate", "time"), counter);
    }
}

}  // namespace
}  // namespace kestrune
