#pragma once

#include "levelscene/second/board.h"

namespace kestrune::second {

/// Covers the board, tells the result piece by piece, and stores it on the way.
///
/// The ball flies on underneath, so each piece reads the board's star count anew.
class FinishScreen : public Node {
public:
    FinishScreen(Stage& stage, Board& board, LevelId id, const SecondLevel& level, int secondsLeft);

private:
    /// One after another.
    void showStars(std::span<const float> columns);
    void showComment();
    void countScore();
    void showButtons();
    void keepScore(int score);

    Board& board_;
    Progress& progress_;
    LevelId id_;
    int bonusSeconds_;
};

}  // namespace kestrune::second
