#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/controls.h"

namespace kestrune {

struct Move {
    Control control;
    Values values;
};

/// What the player does to a board. In a file each move is a line, such as "turn 2: -30" or "exit: left".
using SetUp = std::vector<Move>;

std::filesystem::path solutionFile(LevelId level);
/// Throws if the level has no solution, or one that names what the level does not have.
SetUp readSolution(LevelId level);
std::string describe(const SetUp& setUp);

/// Makes the moves by touches, hesitates, and presses play. The level must have been entered.
void play(TestGame& game, const SetUp& setUp, Duration hesitation = {});

struct Flight {
    bool finished = false;
    int stars = 0;
};

/// Lets frames pass until the ball has finished or is lost, going by what is heard and seen.
/// `onFrame` is called after each.
Flight watchFlight(
    TestGame& game, const std::function<void()>& onFrame = [] {});

}  // namespace kestrune
