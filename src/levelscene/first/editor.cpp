/*
 * Gives the pieces of a level one shared group of controls. The group held in controls_ is also
 * the sign that the editor is open, so a second request is turned away until close() has removed
 * the first.
 */
#include "levelscene/first/editor.h"

#include <utility>

namespace kestrune::first {
namespace {

constexpr Vec2 kConfirmOffset{2, 156};
constexpr auto kOpeningTime = 300ms;

}  // namespace

Node* Editor::open(Cue cue) {
    if (isOpen()) return nullptr;
    controls_ = layer_.add();
    tutorials_.answer(cue);
    return controls_.get();
}

void Editor::close() {
    controls_->remove();
}

// If an editor is open already, both setups are dropped and no cue is answered.
void Editor::openAround(Vec2 platform, Cue cue, KitButtonSetup left, KitButtonSetup right) {
    Node* controls = open(cue);
    if (controls == nullptr) return;

    Node& conferma = addKitButton(*controls, {.image = "conf.png",
                                              .pressedImage = "confp.png",
                                              .at = platform + kConfirmOffset,
                                              .action = [this] { confirm(); }});
    // The exchange reads the old flag and sets it in one step, so the fade runs on the first
    // opening only.
    if (!std::exchange(confirmSeen_, true)) conferma.tweenFrom({.alpha = 0, .time = kOpeningTime});

    // The side buttons come when the 300 ms of the confirm button's fade are over. Their setups
    // are moved into the callback because the parameters are gone by then.
    controls->after(kOpeningTime, [controls, left = std::move(left), right = std::move(right)] {
        addKitButton(*controls, left);
        addKitButton(*controls, right);
    });
}

void Editor::confirm() {
    close();
    tutorials_.answer(Cue::Confirmed);
}

}  // namespace kestrune::first
