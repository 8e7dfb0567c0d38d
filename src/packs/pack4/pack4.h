#pragma once

#include <span>

#include "levelscene/record/second_level.h"

namespace kestrune::second {

extern const SecondLevel darkL1;

/// In the order of play.
std::span<const SecondLevel* const> pack4();

}  // namespace kestrune::second
