/*
 * Checks, through a log of their steps, when scenes are built, entered, left and discarded, and
 * how effects move them; two more groups check what drawing leaves out and how unusable files are
 * reported. SceneChanges defines three scenes that are built on demand as LoggingScene, goes to
 * "back" and empties the log, so that a test sees only its own steps. Frames last a thirtieth of a
 * second, so an effect of 500 ms takes 15 of them.
 */
#include <fstream>

#include "engine/assets.h"
#include "engine/engine_fixture.h"
#include "support/temp_folder.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// Logs its steps, and shows the picture that it is named after in the middle of the screen.
class LoggingScene : public Scene {
public:
    LoggingScene(Engine& engine, std::vector<std::string>& log, std::string name, bool dropsItself)
        : Scene(engine.stage), engine_(engine), log_(log), name_(std::move(name)), dropsItself_(dropsItself) {
        say("build");
        addImage(view(), name_ + ".png", {640, 400}).onTap = [this] { say("tap"); };
        addRectangle(view(), {100, 100}, {50, 50}).onTap = [this] {
            // The timer belongs to the view that restart replaces, so it must not fire. The last
            // say shows that the old scene outlives its own handler.
            view().after(kFrame, [this] { say("late timer"); });
            engine_.scenes.restart();
            say("handler returns");
        };
    }
    ~LoggingScene() override { say("discard"); }

    void enter() override { say("enter"); }
    void leave() override {
        say("leave");
        // The scene asks to be dropped while it is being left, when its picture is still needed
        // for the effect.
        if (dropsItself_) engine_.scenes.drop(name_);
    }

private:
    void say(const std::string& step) { log_.push_back(name_ + " " + step); }

    Engine& engine_;
    std::vector<std::string>& log_;
    std::string name_;
    bool dropsItself_;
};

class SceneChanges : public EngineFixture {
protected:
    SceneChanges() {
        for (const std::string name : {"back", "up", "ball"}) {
            scenes.define(name, [this, name] {
                return std::make_unique<LoggingScene>(engine, log, name, name == "ball");
            });
        }
        scenes.go("back");
        log.clear();
    }

    Scenes& scenes = engine.scenes;
};

TEST_F(SceneChanges, LeaveAndBuildAtOnceAndEnterAfterTheEffect) {
    // This finger goes down on "back" and lifts over "up" after the effect. Neither scene may take
    // that for a tap.
    player.press({640, 400});
    scenes.go("up", {Effect::CrossFade, 500ms});
    EXPECT_THAT(takeLog(), ElementsAre("back leave", "up build"));
    // Frame 14 of 15 is still inside the effect, so the tap is swallowed. The next frame enters
    // the scene.
    frames(14);
    player.tap({640, 400});
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    player.release();
    EXPECT_THAT(takeLog(), ElementsAre("up enter"));
    player.tap({640, 400});
    EXPECT_THAT(takeLog(), ElementsAre("up tap"));
}

TEST_F(SceneChanges, ACachedSceneIsOnlyEnteredUntilItIsDropped) {
    scenes.go("up", {Effect::SlideLeft, 500ms});
    scenes.go("back", {Effect::FlipFade, 500ms});
    // A new change first completes the running one, which is why "up enter" comes before "up
    // leave". This call names the scene that is already arriving, so it only finishes the flip and
    // causes no further leave.
    scenes.go("back", {Effect::SlideUp, 500ms});
    EXPECT_THAT(takeLog(), ElementsAre("back leave", "up build", "up enter", "up leave", "back enter"));
    EXPECT_THAT(player.screen(), ElementsAre(At(640, 400)));

    scenes.drop("up");
    // The second drop finds nothing to discard, and the next go has to build the scene anew.
    scenes.drop("up");
    frames(1);
    scenes.go("up");
    EXPECT_THAT(takeLog(), ElementsAre("up discard", "back leave", "up build", "up enter"));
}

TEST_F(SceneChanges, ADroppedSceneIsDrawnUntilItsEffectEnds) {
    scenes.go("ball");
    scenes.go("up", {Effect::CrossFade, 1s});
    log.clear();
    frames(29);
    EXPECT_TRUE(player.sees("ball.png"));
    frames(1);
    EXPECT_FALSE(player.sees("ball.png"));
    EXPECT_THAT(log, ElementsAre("up enter", "ball discard"));
}

TEST_F(SceneChanges, AHandlerMayRestartItsOwnScene) {
    scenes.go("ball");
    log.clear();
    player.tap({50, 50});
    EXPECT_THAT(player.screen(), ElementsAre(At(640, 400)));
    frames(5);
    EXPECT_THAT(
        log, ElementsAre("ball leave", "ball build", "ball enter", "ball handler returns", "ball discard"));
}

TEST_F(SceneChanges, SlidesMoveBothScreensTheWayTheyAreNamed) {
    for (const auto& [effect, way] : {std::pair{Effect::SlideLeft, Vec2{-640, 0}},
                                      {Effect::SlideRight, {640, 0}},
                                      {Effect::SlideUp, {0, -400}},
                                      {Effect::SlideDown, {0, 400}}}) {
        scenes.go("back");
        scenes.go("up", {effect, 1s});
        // Halfway, each screen has moved half of 1280 by 800: for SlideLeft, back.png has gone
        // from 640 to 0 and up.png stands at 1280. The go that opens the next round cuts this
        // effect short.
        player.wait(500ms);
        EXPECT_THAT(player.look("back.png"), At(640 + way.x, 400 + way.y));
        EXPECT_THAT(player.look("up.png"), At(640 - way.x, 400 - way.y));
    }
}

TEST_F(SceneChanges, AFlipShowsOneFaceAtATime) {
    scenes.go("up", {Effect::FlipFade, 1s});
    // After a third of the effect the old face is alone and has shrunk; after two thirds only the
    // new one is drawn.
    frames(10);
    EXPECT_THAT(player.screen(), ElementsAre(Field(&Seen::name, "back.png")));
    EXPECT_THAT(player.look("back.png"), At(640, 400));
    EXPECT_LT(player.look("back.png").scale, 0.6F);
    frames(10);
    EXPECT_THAT(player.screen(), ElementsAre(Field(&Seen::name, "up.png")));
}

using Drawing = EngineFixture;

TEST_F(Drawing, LeavesOutWhatCannotBeSeen) {
    addImage(root, "ball.png", {640, 400});
    Image& backdrop = addImage(root, "bg3.png", topLeft({0, 0}));
    addImage(root, "up.png", {1320, 400});
    EXPECT_THAT(player.screen(), ElementsAre(Field(&Seen::name, "bg3.png")));

    backdrop.alpha = 0.99F;
    EXPECT_TRUE(player.sees("ball.png"));
    backdrop.alpha = 1;
    // The backdrop hides what is behind it only while it is opaque and fills the screen. One pixel
    // to the right leaves a strip bare, so ball.png is drawn again.
    backdrop.position.x += 1;
    EXPECT_TRUE(player.sees("ball.png"));
}

TEST(Assets, NameTheFileThatIsMissingOrBroken) {
    const TempFolder folder;
    // The stream is a temporary, so the file is written and closed before Assets reads it.
    std::ofstream(folder.path() / "broken.png") << "Not a picture, though long enough to be one.";
    Assets assets(folder.path());
    for (const std::string name : {"absent.png", "broken.png"}) {
        EXPECT_THAT([&] { assets.picture(name); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace kestrune
