#pragma once

#include "levelscene/second/board.h"

namespace kestrune::second {

/// Hides the board under `backdrop` and holds it in Phase::Paused until the player continues or leaves.
void openPauseMenu(Board& board, std::string_view backdrop);

}  // namespace kestrune::second
