/*
 * Images that answer touches. Button::handle() follows a touch from its beginning on the button to
 * its end and passes each event to the subclass's follow(), which sets the pressed look and runs
 * the action. KitButton judges the finger's place afresh at each event, while HandButton cannot
 * regain a press that it has lost.
 */
#include "engine/button.h"

#include "engine/assets.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace kestrune {
namespace {

/// The share of a button's width that is flat enough to write on.
constexpr float kLabelRoom = 0.85F;

}  // namespace

// normal_ has to be declared before pressed_, which copies it when `pressed` is empty.
Button::Button(Stage& stage, std::string normal, std::string pressed, Place place)
    : Image(stage, normal, place),
      normal_(std::move(normal)),
      pressed_(pressed.empty() ? normal_ : std::move(pressed)) {
    stage.assets().picture(pressed_);  // if it is missing, say so now and not at the first press
    onTouch = [this](const Touch& touch) { return handle(touch); };
}

void Button::setPressed(bool pressed) {
    if (pressed == isPressed_) return;
    isPressed_ = pressed;
    show(pressed ? pressed_ : normal_);
}

bool Button::handle(const Touch& touch) {
    if (!enabled()) {
        // Forgets the touch, so a button enabled again under the same finger stays idle until a
        // new touch begins.
        following_ = false;
        setPressed(false);
        return false;
    }
    if (touch.phase == TouchPhase::Began) {
        if (holdsTouch) takeTouchFocus();
    } else if (!following_) {
        return false;
    }
    // Settled before follow(), so an action run on release finds the touch already finished.
    following_ = !touch.over();
    follow(touch);
    return true;
}

KitButton::KitButton(Stage& stage, KitButtonSetup setup)
    : Button(stage, std::move(setup.image), std::move(setup.pressedImage), setup.at),
      actsOn_(setup.actsOn),
      action_(std::move(setup.action)) {
    if (setup.label.empty()) return;
    Text& label = addText(*this, setup.label, artBrush(setup.labelSize), {0, 0});
    label.embossed = setup.embossed;
    // Shrinks but never enlarges: a label 340 wide on a button 200 wide is scaled by 200 * 0.85 /
    // 340 = 0.5.
    const float fit = std::min(1.0F, size().x * kLabelRoom / label.size().x);
    label.scale = {fit, fit};
}

void KitButton::follow(const Touch& touch) {
    const bool inside = bounds().contains(contentTransform().unapply(touch.point));
    setPressed(inside && !touch.over());
    if (inside && touch.phase == actsOn_ && action_) action_();
}

HandButton::HandButton(Stage& stage, HandButtonSetup setup)
    : Button(stage, std::move(setup.image), std::move(setup.pressedImage), setup.at),
      box_(setup.box),
      action_(std::move(setup.action)),
      onPress_(std::move(setup.onPress)) {}

void HandButton::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        setPressed(true);
        if (onPress_) onPress_();
    } else if (touch.phase == TouchPhase::Moved) {
        // Subtracts the position alone, so the button's turn and scale do not affect the box.
        const Vec2 origin = box_.aboutCentre ? contentTransform().origin : Vec2{};
        if (!box_.area.contains(touch.point - origin)) setPressed(false);
    } else {
        // Has to be read before the next line clears the press.
        const bool acts = pressed() && touch.phase == TouchPhase::Ended;
        setPressed(false);
        if (acts && action_) action_();
    }
}

}  // namespace kestrune
