#pragma once

#include "engine/engine.h"
#include "shell/state/build_settings.h"

namespace kestrune {

/// Counts one build of the main menu, and now and then asks the player to review the game. Returns at once.
void rateThis(const Platform& platform, const BuildSettings& settings);

}  // namespace kestrune
