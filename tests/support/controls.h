#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace kestrune {

/// The values that one number of a control can take: low, low + step, ... high.
struct Range {
    int low = 0;
    int high = 0;
    int step = 1;
    /// Names for the values from `low` on, where a number would say nothing: "left", "green".
    std::vector<std::string> words;
};

using Values = std::vector<int>;

/// One thing about a board that the player can set, and the touches that set it.
struct Control {
    /// As a solution calls it: "turn 1", "bounce 2", "drag 4", "exit".
    std::string name;
    /// One for each of its numbers.
    std::vector<Range> ranges;
    /// Leaves no editor open. A touch may miss, as a player's can: then it throws, or the level is not won.
    std::function<void(TestGame&, const Values&)> apply;
    /// Applied after the play button instead of before it.
    bool inFlight = false;
};

/// The controls of a level, read from its record, in the order in which they are best worked.
std::vector<Control> controlsOf(LevelId level);

std::vector<Control> firstGenerationControls(LevelId level);
std::vector<Control> secondGenerationControls(LevelId level);

}  // namespace kestrune
