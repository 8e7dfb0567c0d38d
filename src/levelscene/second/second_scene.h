#pragma once

#include "levelscene/record/second_level.h"
#include "shell/state/app.h"

namespace kestrune::second {

/// The scene that plays `level` as the level `id` of pack 3 or 4. The record has to outlive it.
SceneEntry levelScene(LevelId id, const SecondLevel& level);

}  // namespace kestrune::second
