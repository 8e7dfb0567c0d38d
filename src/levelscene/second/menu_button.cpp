/*
 * Builds a menu button from its description: it picks the pictures for the player's language and
 * wraps the caller's action so that the click sounds first.
 */
#include "levelscene/second/menu_button.h"

namespace kestrune::second {
namespace {

/// From the button's top-left corner.
constexpr Vec2 kTouchBoxCentre{250, 75};
constexpr Vec2 kTouchBoxSize{420, 110};

}  // namespace

HandButton& addMenuButton(Node& parent, App& app, const MenuButton& button, std::function<void()> action) {
    // Only French is replaced, so a French player sees the Italian picture of kMainMenuButton,
    // while the default of French leaves the language as it is.
    const Language language = app.progress.lang() == Language::French ? button.french : app.progress.lang();
    return addHandButton(parent,
                         {.image = localizedImage(button.image, language),
                          .pressedImage = localizedImage(button.image, language, "p"),
                          .at = topLeft(button.at),
                          .box = TouchBox::fixed(Rect::around(button.at + kTouchBoxCentre, kTouchBoxSize)),
                          .action = [&app, action = std::move(action)] {
                              app.sounds.click();
                              action();
                          }});
}

}  // namespace kestrune::second
