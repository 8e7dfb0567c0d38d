/*
 * Builds the buttons, digits and scene changes that several screens share. The helpers add their
 * nodes to the calling screen's own view and hand scene names to the engine.
 */
#include "shell/screen.h"

namespace kestrune {

std::function<void()> Screen::tickAndGo(std::string_view scene, Transition transition) {
    // The name is copied into a string, because the view passed in may be gone by the time the
    // button is pressed.
    return [this, scene = std::string(scene), transition] {
        app_.sounds.tick();
        go(scene, transition);
    };
}

void Screen::drop(std::initializer_list<std::string_view> scenes) {
    for (const std::string_view scene : scenes) app_.engine.scenes.drop(scene);
}

void Screen::dropLevels(int pack) {
    for (int level = 1; level <= levelsInPack(pack); ++level) drop({LevelId{pack, level}.sceneName()});
}

Button& Screen::addBackButton(std::function<void()> action) {
    return addKitButton(
        view(),
        {.image = "back.png", .pressedImage = "backp.png", .at = {95, 715}, .action = std::move(action)});
}

HandButton& Screen::addHandMadeBackButton(std::string_view scene) {
    return addHandButton(view(), {.image = "back.png",
                                  .pressedImage = "backp.png",
                                  .at = topLeft({20, 640}),
                                  .box = TouchBox::fixed({30, 650, 160, 780}),
                                  .action = [this, scene = std::string(scene)] {
                                      app_.sounds.click();
                                      go(scene, {Effect::CrossFade, 500ms});
                                  }});
}

Button& Screen::addForwardButton(Vec2 centre, std::function<void()> action) {
    return addKitButton(
        view(),
        {.image = "back2.png", .pressedImage = "back2p.png", .at = centre, .action = std::move(action)});
}

void Screen::addTotalDigits(int total, Place first, float pitch) {
    float shift = 0;
    for (int power = 100'000; power > 0; power /= 10) {
        // A total of 12350 gives 0, 1, 2, 3, 5 and a fixed 0. Digits above the sixth would be cut
        // off.
        const int digit = power == 1 ? 0 : total / power % 10;  // points come in fifties
        // The shift is added after the image has been placed, so it works for a corner as well as
        // for a centre.
        addImage(view(), "c" + std::to_string(digit) + ".png", first).position.x += shift;
        shift += pitch;
    }
}

void Screen::makeBackKeyQuitFromMainMenu() {
    // The handler captures the App and not the screen, since it stays on after the screen is gone.
    // It reads `extt` at each press.
    app_.engine.keys.addHandler([&app = app_](KeyEvent event) {
        if (isBackKeyDown(event) && app.extt == BackKeyMode::MainMenu) app.engine.platform.device.quit();
        return isConsumed(event);
    });
}

}  // namespace kestrune
