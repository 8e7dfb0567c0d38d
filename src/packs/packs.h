#pragma once

#include <vector>

#include "shell/state/app.h"

namespace kestrune {

/// The scenes of all levels, in the order of play.
std::vector<SceneEntry> levels();

}  // namespace kestrune
