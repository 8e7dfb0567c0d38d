/*
 * Runs the level menus in a simulated game: progress is planted in the store, taps, drags and
 * waits are fed in, and the resulting pictures, sounds, scene and transition are compared. The
 * pack menus spread their levels over two pages, and back.png turns page two back but leaves the
 * menu from page one, so the checks depend on how much game time passes after a tap. The scene
 * "dark" is a separate menu with its own layout and touch rules.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(LevelSelect, ShowsThePacksOwnProgressOnTwoPages) {
    // On page one only levels 1 and 7 are open: level 1 needs no entry, the 2 stored for level 8
    // does not open it, and poss2 and stars2 are the keys of another pack. Of ten levels that
    // leaves eight locked.
    TestGame game({.scene = "eureka",
                   .stored = {{"stelle", "estars", 3},
                              {"stelle", "eposs7", 1},
                              {"stelle", "estars7", 2},
                              {"stelle", "eposs8", 2},
                              {"stelle", "eposs20", 1},
                              {"stelle", "estars20", 1},
                              {"stelle", "poss2", 1},
                              {"stelle", "stars2", 3}}});
    EXPECT_THAT(game.look("level1.png"), At(200, 150));
    EXPECT_THAT(game.look("level7.png"), At(420, 450));
    EXPECT_THAT(game.all("levelx.png"), SizeIs(8));
    // Stars sit 80 below the level's centre at x + 40, x and x - 40, filled in that order. Level 1
    // at x = 200 has all three, level 7 at x = 420 has two, at 460 and 420.
    EXPECT_THAT(game.all("yellstar.png"),
                ElementsAre(At(240, 230), At(200, 230), At(160, 230), At(460, 530), At(420, 530)));

    game.tap("back2.png");
    // The button disappears with the tap itself, before the page has finished turning.
    EXPECT_FALSE(game.sees("back2.png"));
    game.wait(750ms);
    EXPECT_THAT(game.look("level20.png"), At(1080, 450));
    EXPECT_THAT(game.all("yellstar.png"), ElementsAre(At(1120, 530)));

    game.tap("back.png");
    EXPECT_TRUE(game.sees("back2.png"));
    game.wait(750ms);
    EXPECT_EQ(game.scene(), "eureka");
    EXPECT_THAT(game.look("level1.png"), At(200, 150));
}

TEST(LevelSelect, ThePagesEndAtTheirPlacesHoweverFastTheyAreTurned) {
    TestGame game({.scene = "inception", .stored = {{"stelle", "poss11", 1}}});
    for (const char* button : {"back2.png", "back.png", "back2.png", "back.png", "back2.png"}) {
        game.tap(button);
        // This is shorter than the 750ms allowed for a turn elsewhere, so an error in one turn
        // would carry over into the next. Five taps end on page two, where level 11 takes the
        // place that level 1 has on page one.
        game.wait(650ms);
    }
    game.wait(100ms);
    EXPECT_THAT(game.look("level11.png"), At(200, 150));
}

TEST(LevelSelect, APickZoomsTheSceneryAndEntersTheLevelInThePacksOwnWay) {
    // Indexed by pack number minus one.
    constexpr std::array kLayers{"bgn2.png", "bgnn2.png", "bgnn3.png", "bgnn4.png"};
    const std::vector<std::pair<LevelId, Effect>> picks{
        {{1, 2}, Effect::CrossFade}, {{1, 3}, Effect::SlideDown}, {{2, 1}, Effect::SlideDown},
        {{3, 2}, Effect::CrossFade}, {{3, 3}, Effect::SlideDown}, {{4, 1}, Effect::CrossFade}};
    for (const auto& [id, effect] : picks) {
        SCOPED_TRACE(id.sceneName());
        TestGame game(
            {.scene = std::string(packMenuScene(id.pack)), .stored = {{"stelle", id.unlockKey(), 1}}});
        game.tap("level" + std::to_string(id.level) + ".png");
        EXPECT_EQ(game.scene(), id.sceneName());
        EXPECT_EQ(game.app().engine.scenes.transition(), (Transition{effect, 1000ms}));
        // The key comes while the transition into the level is still running and must not undo the
        // pick.
        game.pressBackKey();
        game.settle();
        EXPECT_EQ(game.scene(), id.sceneName());
        // The zoom has to move the layer: that of the fourth pack, for one, rests at (640, 165)
        // until a level is picked.
        EXPECT_THAT(game.find(kLayers[id.pack - 1])->position, Near(640, 400));
    }
}

TEST(LevelSelect, ComesBackFromALevelOnPageOneWithFreshProgress) {
    TestGame game({.scene = "colors", .stored = {{"stelle", "cposs11", 1}}});
    game.tap("back2.png");
    game.wait(750ms);
    game.tap("level11.png");
    game.wait(2s);
    ASSERT_EQ(game.scene(), "colL11");
    // The star is recorded while the level is on, so it shows later only if the menu reads the
    // progress again on its return.
    game.app().progress.recordStars({3, 1}, 1);
    game.tap("menu.png");
    game.wait(1s);
    game.tap("selectlevel.png");
    game.settle();
    EXPECT_THAT(game.all("yellstar.png"), ElementsAre(At(240, 230)));
    // Exactly one such button means that page one is showing and that no second copy of the menu
    // was left behind.
    EXPECT_THAT(game.all("back2.png"), SizeIs(1));
    game.pressBackKey();
    EXPECT_EQ(game.scene(), "gamepacks");
}

TEST(LevelSelect, ALockedLevelOnlySounds) {
    TestGame game({.scene = "darks"});
    game.tap("levelx.png");
    game.wait(1s);
    EXPECT_THAT(game.heard(), ElementsAre(Heard{"butt.wav", 2}));
    EXPECT_EQ(game.scene(), "darks");
    EXPECT_THAT(game.look("bgnn4.png"), At(640, 165));
}

TEST(LevelSelect, OnlyTheBackButtonFadesTheSceneryAndNeverThatOfTheFirstPack) {
    for (const auto& [menu, layer] : {std::pair{"inception", "bgn2.png"},
                                      {"eureka", "bgnn2.png"},
                                      {"colors", "bgnn3.png"},
                                      {"darks", "bgnn4.png"}}) {
        for (const bool byKey : {false, true}) {
            TestGame game({.scene = menu});
            game.wait(500ms);
            // The layer must be opaque beforehand, or finding it at 0 later would prove nothing.
            EXPECT_EQ(game.look(layer).alpha, 1) << menu;
            byKey ? game.pressBackKey() : game.tap("back.png");
            game.settle();
            // The condition before the question mark is the whole "or": the layer stays at 1 after
            // the key in each menu, and after the button in "inception" alone.
            EXPECT_EQ(game.find(layer)->alpha, byKey || menu == std::string("inception") ? 1 : 0) << menu;
        }
    }
}

TEST(OlderLevelSelect, ShowsThreeSlotsUnderEachOpenLevelAndDimsTheLateLockedOnes) {
    TestGame game({.scene = "dark", .stored = {{"stelle", "cposs5", 1}, {"stelle", "cstars5", 2}}});
    game.wait(100ms);
    // Positions here are given as top left corners, while At compares centres, so half the
    // picture's size is added.
    const auto cornerAt = [&game](const char* picture, float x, float y) {
        const Vec2 centre = Vec2{x, y} + game.find(picture)->size() / 2;
        return At(centre.x, centre.y);
    };
    EXPECT_THAT(game.look("level5.png"), cornerAt("level5.png", 960, 20));
    EXPECT_THAT(game.all("yellstar.png"),
                ElementsAre(cornerAt("yellstar.png", 980, 120), cornerAt("yellstar.png", 1010, 120)));
    // Levels 1 and 5 are open with three slots each, which makes six; two hold yellow stars and
    // four stay grey.
    EXPECT_THAT(game.all("gstar.png"), SizeIs(4));
    // Eighteen of twenty levels are locked. Nine opaque icons fit levels 2 to 4 and 6 to 11, and
    // nine dimmed ones fit 12 to 20.
    EXPECT_EQ(std::ranges::count(game.all("levelx.png"), 1.0F, &Seen::alpha), 9);
    EXPECT_EQ(std::ranges::count(game.all("levelx.png"), 0.5F, &Seen::alpha), 9);
}

TEST(OlderLevelSelect, OpensALevelOnAReleaseAndClicksForTheEarlyOnes) {
    const Vec2 backdrop{640, 780};
    const Vec2 backButton{95, 715};
    struct Case {
        int level;
        /// With none, the touch begins on the icon itself.
        std::optional<Vec2> from;
        int clicks;
    };
    for (const auto& [level, from, clicks] : {Case{2, {}, 1},
                                              {3, backdrop, 1},
                                              {4, backButton, 1},
                                              {11, backdrop, 1},
                                              {12, backdrop, 0},
                                              {20, backButton, 0}}) {
        const std::string number = std::to_string(level);
        TestGame game({.scene = "dark", .stored = {{"stelle", "cposs" + number, 1}}});
        const Vec2 icon = game.look("level" + number + ".png").centre;
        // Only the place of the release decides which level opens, so drags from the backdrop or
        // the back button count too.
        game.drag(from.value_or(icon), icon);
        EXPECT_EQ(game.scene(), "colL" + number);
        EXPECT_EQ(game.app().engine.scenes.transition(), (Transition{Effect::SlideDown, 500ms}));
        EXPECT_THAT(game.heard(), SizeIs(clicks));
    }
}

TEST(OlderLevelSelect, IgnoresLockedIconsStrayReleasesOnLevelOneAndAnAbandonedBackButton) {
    TestGame game({.scene = "dark"});
    game.tap("levelx.png");
    // The same drag opens level 3 in the test above, but level 1 does not react to it.
    game.drag({640, 780}, game.look("level1.png").centre);
    game.press({95, 715});
    // Sliding off the button cancels the press for good; coming back before the release does not
    // revive it.
    game.moveTo({25, 715});
    game.moveTo({95, 715});
    game.release();
    EXPECT_EQ(game.scene(), "dark");
    EXPECT_THAT(game.heard(), IsEmpty());
}

}  // namespace
}  // namespace kestrune
