#pragma once

#include "engine/button.h"

namespace kestrune::first {

/// The wide, labelled button of the pause menu and the finish screen.
inline Node& addMenuButton(Node& parent, std::string_view label, int labelSize, Vec2 at,
                           std::function<void()> action) {
    return addKitButton(parent, {.image = "menubuttnp.png",
                                 .pressedImage = "menubuttn.png",
                                 .at = at,
                                 .label = std::string(label),
                                 .labelSize = labelSize,
                                 .action = std::move(action)});
}

}  // namespace kestrune::first
