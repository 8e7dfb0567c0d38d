#pragma once

#include "engine/button.h"
#include "shell/state/app.h"

namespace kestrune::second {

/// The wide, localized buttons of the pause menu and the finish screen.
struct MenuButton {
    std::string_view image;
    /// The top-left corner.
    Vec2 at;
    /// The language whose picture serves for French.
    Language french = Language::French;
};

constexpr MenuButton kMainMenuButton{.image = "mainm", .at = {390, 590}, .french = Language::Italian};

/// The button clicks before it acts.
HandButton& addMenuButton(Node& parent, App& app, const MenuButton& button, std::function<void()> action);

}  // namespace kestrune::second
