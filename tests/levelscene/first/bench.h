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

/// Lets frames pass until the ball is lower than `y`. False if it is not within `limit`, or was lost before.
inline bool fallsBelow(TestGame& game, float y, Duration limit = 5s) {
    return game.waitUntil(
        [&] {
            const Image* ball = game.find("ball.png");
            return ball != nullptr && ball->position.y > y;
        },
        limit);
}

using Bench = LevelBench<FirstLevel, 1>;

}  // namespace kestrune::first
