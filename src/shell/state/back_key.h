#pragma once

#include "engine/keys.h"

namespace kestrune {

/// What the back key does. Each screen sets the mode that is named after it.
enum class BackKeyMode {
    /// Nothing: in the levels, and before the main menu is first shown.
    Ignored = 0,
    MainMenu = 1,
    Settings = 2,
    /// The best-score total and the achievements list.
    ScoresPage = 3,
    LevelSelect = 4,
    HowToPlay = 5,
    PackCarousel = 6,
    ScoresMenu = 7,
};

constexpr bool isBackKeyDown(KeyEvent event) {
    return event.key == Key::Back && event.phase == KeyPhase::Down;
}

/// The game keeps every key from the device but the two that set the volume.
constexpr bool isConsumed(KeyEvent event) {
    return event.key != Key::VolumeUp && event.key != Key::VolumeDown;
}

}  // namespace kestrune
