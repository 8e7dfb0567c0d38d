#pragma once

#include "levelscene/second/board.h"

// The gadgets that are neither platforms nor tubes. Each has a file of its own.

namespace kestrune::second {

/// `onFinish` is called once, when the ball first reaches the bottom.
void addBasket(Board& board, const BasketRecord& record, std::function<void()> onFinish);
/// The star numbered `index`, from 0, and its place in the HUD.
void addStar(Board& board, int index, Vec2 at);
void addLauncher(Board& board, const LauncherRecord& record);
void addWhirlPair(Board& board, const WhirlPairRecord& record);
void addTutorial(Board& board, const TutorialRecord& record);

}  // namespace kestrune::second
