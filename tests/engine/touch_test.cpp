/*
 * Sends presses, moves and releases through the engine and checks who receives them, first for
 * plain nodes and then for two kinds of button and a scroll view. Touches supplies listeners that
 * log each phase, and what a listener returns decides whether the touch goes on to the object
 * behind it. A grabber also takes the focus, after which the touch stays with it wherever the
 * finger goes.
 */
#include "engine/button.h"
#include "engine/engine_fixture.h"
#include "engine/scroll_view.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public EngineFixture {
protected:
    /// A square of 100 about (100, 100) that logs its touches.
    Node& addListener(Node& parent, const std::string& name, bool handles) {
        Node& node = addRectangle(parent, {100, 100}, {100, 100});
        node.onTouch = [this, name, handles](const Touch& touch) {
            // The phase's value is the index, so the words have to stand in the order of the
            // enumerators; a value past the end makes at throw.
            constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
            log.push_back(name + kPhases.at(static_cast<std::size_t>(touch.phase)));
            return handles;
        };
        return node;
    }

    Node& addGrabber() {
        Node& node = addListener(root, "grabber", true);
        // The capture copies the logging handler before the assignment replaces it, so logTouch
        // does not call itself.
        node.onTouch = [&node, logTouch = node.onTouch](const Touch& touch) {
            node.takeTouchFocus();
            return logTouch(touch);
        };
        return node;
    }
};

TEST_F(Touches, GoFromFrontToBackUntilHandledAndPassWhatIsNotShown) {
    addListener(root, "back", true);
    Node& middle = addListener(root, "middle", true);
    addListener(root, "front", false);
    addListener(root, "hidden", true).visible = false;
    Node& faded = root.add();
    faded.alpha = 0;
    addListener(faded, "faded", true);

    player.press({100, 100});
    EXPECT_THAT(takeLog(), ElementsAre("front began", "middle began"));
    // Without a focus, each phase looks for its receivers anew. With middle now at the back, it is
    // back that handles the release.
    middle.toBack();
    player.release();
    EXPECT_THAT(takeLog(), ElementsAre("front ended", "back ended"));
}

TEST_F(Touches, FindAnObjectThatIsTurnedScaledAndInAMovedGroup) {
    Node& group = root.add();
    group.position = {500, 0};
    Node& bar = addRectangle(group, {200, 20}, {100, 300}, 45);
    bar.scale = {2, 2};
    bar.onTap = note("tap");
    // On the screen the bar is 400 by 40 about (600, 300) and runs from the upper left to the
    // lower right. (730, 170) lies on the other diagonal, (750, 450) is 212 px out and so past the
    // half length of 200, and (730, 430) is 184 px out and hits.
    player.tap({730, 170});
    player.tap({750, 450});
    EXPECT_THAT(log, IsEmpty());
    player.tap({730, 430});
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(Touches, AFocusHoldsUntilItsObjectIsHiddenOrRemoved) {
    addListener(root, "back", true);
    Node& grabber = addGrabber();
    player.drag({100, 100}, {900, 700});
    EXPECT_THAT(takeLog(), ElementsAre("grabber began", "grabber moved", "grabber moved", "grabber ended"));

    player.press({100, 100});
    // Hiding the holder turns the release into a cancel, and back does not inherit the touch. A
    // holder that is removed, as below, hears nothing more.
    grabber.alpha = 0;
    player.release();
    EXPECT_THAT(takeLog(), ElementsAre("grabber began", "grabber cancelled"));

    grabber.alpha = 1;
    player.press({100, 100});
    grabber.remove();
    frames(1);
    player.release();
    EXPECT_THAT(takeLog(), ElementsAre("grabber began"));
}

TEST_F(Touches, ATapNeedsAStillFingerAndNoButtonInFront) {
    // The grabber behind the rectangle takes the focus, and that alone does not stop a tap.
    addGrabber();
    addRectangle(root, {100, 100}, {100, 100}).onTap = note("tap");
    // takeLog empties the log, so each answer covers only the gesture before it.
    const auto tapped = [this] { return std::ranges::count(takeLog(), "tap") == 1; };

    // A shift of 5 px still makes a tap. One of 30 px does not, even if the finger comes back.
    player.drag({100, 100}, {104, 103});
    EXPECT_TRUE(tapped());

    player.press({100, 100});
    player.moveTo({130, 100});
    player.moveTo({100, 100});
    player.release();
    EXPECT_FALSE(tapped());

    player.press({100, 100});
    player.cancelTouch();
    EXPECT_FALSE(tapped());

    addKitButton(root, {.image = "back.png", .at = {100, 100}});
    player.tap({100, 100});
    EXPECT_FALSE(tapped());
}

TEST_F(Touches, AKitButtonIsPressedAgainWhenTheFingerComesBack) {
    addKitButton(root,
                 {.image = "back.png", .pressedImage = "backp.png", .at = {200, 200}, .action = note("act")});
    // A press that ends outside, one that starts outside and one that is cancelled all leave the
    // action alone.
    player.drag({200, 200}, {400, 200});
    player.drag({400, 200}, {200, 200});
    player.press({200, 200});
    player.cancelTouch();
    EXPECT_THAT(log, IsEmpty());

    player.press({200, 200});
    player.moveTo({400, 200});
    EXPECT_TRUE(player.sees("back.png"));
    player.moveTo({210, 200});
    EXPECT_TRUE(player.sees("backp.png"));
    player.release();
    EXPECT_TRUE(player.sees("back.png"));
    EXPECT_THAT(log, ElementsAre("act"));
}

TEST_F(Touches, AHandButtonGivesUpForGoodOutsideItsBox) {
    Button& button = addHandButton(root, {.image = "back.png",
                                          .pressedImage = "backp.png",
                                          .at = {200, 200},
                                          .box = TouchBox::within({20, 30}),
                                          .action = note("act")});
    // The edge belongs to the box: an offset of (20, 30) still acts, while 21 px to the side gives
    // the press up and coming back does not revive it.
    player.drag({200, 200}, {220, 230});
    EXPECT_THAT(takeLog(), ElementsAre("act"));

    player.press({200, 200});
    EXPECT_TRUE(player.sees("backp.png"));
    player.moveTo({221, 200});
    player.moveTo({200, 200});
    EXPECT_TRUE(player.sees("back.png"));
    player.release();

    button.enabled = [] { return false; };
    player.tap({200, 200});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Touches, AScrollViewFollowsGlidesAndStopsAtItsEnd) {
    auto& view = root.add<ScrollView>(Rect{100, 100, 500, 400}, Vec2{400, 700});
    addImage(view.content(), "ball.png", {200, 650}).onTap = note("tap");
    EXPECT_FALSE(player.sees("ball.png"));
    player.tap({300, 750});
    EXPECT_THAT(log, IsEmpty()) << "what is clipped takes no touches";

    const Vec2 rest = view.content().position;
    player.press({300, 390});
    // Only the 50 px upwards scroll the content; the 50 px sideways are ignored.
    player.moveTo({250, 340});
    player.wait(500ms);
    player.release();
    player.wait(1s);
    EXPECT_THAT(view.content().position - rest, Near(0, -50)) << "a finger that stood still throws nothing";

    player.press({300, 390});
    // The finger takes the scroll from 50 to 260 px. The window is 300 px high and the content
    // 700, so the glide adds the last 140 and stops at 400, which puts ball.png at 750 - 400 =
    // 350.
    for (const float y : {320.0F, 250.0F, 180.0F}) {
        player.moveTo({300, y});
        frames(1);
    }
    player.release();
    player.wait(2s);
    EXPECT_THAT(player.look("ball.png"), At(300, 350));
}

}  // namespace
}  // namespace kestrune
