#pragma once

#include "levelscene/record/second_level.h"
#include "shell/state/level_id.h"

namespace kestrune {

/// The record of a level of pack 3 or 4.
const second::SecondLevel& secondLevel(LevelId level);

}  // namespace kestrune
