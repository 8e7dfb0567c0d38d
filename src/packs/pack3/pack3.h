#pragma once

#include <span>

#include "levelscene/record/second_level.h"

namespace kestrune::second {

extern const SecondLevel colL1, colL2, colL3, colL4, colL5, colL6, colL7, colL8, colL9, colL10, colL11,
    colL12, colL13, colL14, colL15, colL16, colL17, colL18, colL19, colL20;

/// In the order of play.
std::span<const SecondLevel* const> pack3();

}  // namespace kestrune::second
