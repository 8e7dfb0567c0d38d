#pragma once

#include "levelscene/record/first_level.h"
#include "shell/state/app.h"

namespace kestrune::first {

/// The scene that plays `level` as the level `id` of pack 1 or 2. The record has to outlive it.
SceneEntry levelScene(LevelId id, const FirstLevel& level);

}  // namespace kestrune::first
