#pragma once

#include <vector>

#include "shell/state/app.h"

namespace kestrune {

/// Every scene outside the levels.
std::vector<SceneEntry> screens();

}  // namespace kestrune
