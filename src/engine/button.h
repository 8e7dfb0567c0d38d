#pragma once

#include <functional>
#include <string>

#include "engine/image.h"

namespace kestrune {

/// A picture that shows another while it is held down. It keeps its touch from everything behind it.
class Button : public Image {
public:
    /// A disabled button lets touches through as if it were a plain picture.
    std::function<bool()> enabled = [] { return true; };
    /// Whether a touch that began on the button goes to it alone, wherever the finger goes. If not, the
    /// button sees the touch only while the finger is over it, and a release elsewhere goes to what is there.
    bool holdsTouch = true;

protected:
    /// An empty `pressed` stands for a button that looks the same while held.
    Button(Stage& stage, std::string normal, std::string pressed, Place place);

    bool pressed() const { return isPressed_; }
    void setPressed(bool pressed);

private:
    /// Gets the events of a touch that began on the button.
    virtual void follow(const Touch& touch) = 0;
    bool handle(const Touch& touch);

    std::string normal_;
    std::string pressed_;
    bool isPressed_ = false;
    bool following_ = false;
};

struct KitButtonSetup {
    std::string image;
    std::string pressedImage;
    Place at = Vec2{};
    /// In the font "ArtBrush"; shrunk if it is wider than the button's face.
    std::string label;
    int labelSize = 0;
    bool embossed = false;
    TouchPhase actsOn = TouchPhase::Ended;
    std::function<void()> action;
};

/// The usual button: it is pressed whenever the finger that came down on it is over it.
class KitButton : public Button {
public:
    KitButton(Stage& stage, KitButtonSetup setup);

private:
    void follow(const Touch& touch) override;

    TouchPhase actsOn_;
    std::function<void()> action_;
};

inline KitButton& addKitButton(Node& parent, KitButtonSetup setup) {
    return parent.add<KitButton>(std::move(setup));
}

/// Where the finger has to stay for the press of a HandButton to hold. It never turns with the button.
struct TouchBox {
    Rect area;
    bool aboutCentre = false;

    /// In content coordinates.
    static constexpr TouchBox fixed(Rect area) { return {area, false}; }
    /// Up to `reach` from the button's centre.
    static constexpr TouchBox within(Vec2 reach) { return {Rect::around({}, reach * 2), true}; }
};

struct HandButtonSetup {
    std::string image;
    std::string pressedImage;
    Place at = Vec2{};
    TouchBox box;
    std::function<void()> action;
    /// Called at the touch-down, whatever becomes of the press.
    std::function<void()> onPress;
};

/// The hand-made button: a press is over for good once the finger moves outside the touch box.
class HandButton : public Button {
public:
    HandButton(Stage& stage, HandButtonSetup setup);

private:
    void follow(const Touch& touch) override;

    TouchBox box_;
    std::function<void()> action_;
    std::function<void()> onPress_;
};

inline HandButton& addHandButton(Node& parent, HandButtonSetup setup) {
    return parent.add<HandButton>(std::move(setup));
}

}  // namespace kestrune
