#pragma once

#include "levelscene/first/first_scene.h"
#include "support/level_bench.h"

namespace kestrune::first {

constexpr auto kEditorOpens = 300ms;

/// A board with its stars and its basket out of the ball's way.
inline FirstLevel emptyBoard(Throw ball, std::vector<PlacedObject> objects = {}) {
    return {.ball = ball,
            .basket = {.at = {1125, 677}},
            .stars = {{{900, 50}, {950, 50}, {1000, 50}}},
            .objects = std::move(objects)};
}

/// A board on which the ball drops straight into the basket, through so many stars.
inline FirstLevel sureWin(int stars) {
    FirstLevel level = emptyBoard({.at = {1125, 200}, .impulse = {0, 100}});
    for (int i = 0; i < stars; ++i) level.stars.at(i) = {1125, 300 + 100 * static_cast<float>(i)};
    return level;
}

using Bench = LevelBench<FirstLevel, 1>;

}  // namespace kestrune::first
