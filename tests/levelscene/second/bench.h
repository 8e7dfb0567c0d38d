#pragma once

#include "levelscene/second/second_scene.h"
#include "packs/pack3/pack3.h"
#include "packs/pack4/pack4.h"
#include "support/level_bench.h"

namespace kestrune::second {

using Bench = LevelBench<SecondLevel, 3>;

constexpr Vec2 kReplay{1100, 70};
constexpr Vec2 kPause{1220, 70};

/// The top-left corner of a ball with this centre.
constexpr Vec2 ballAt(Vec2 centre) {
    return centre - Vec2{37, 37};
}

/// `level` with another shot, to send the ball straight to the piece under test.
inline SecondLevel withShot(SecondLevel level, Vec2 centre, Vec2 impulse = {0, kFullSpeed}) {
    level.ball = {.at = ballAt(centre), .impulse = impulse};
    return level;
}

/// A board on which the ball drops straight into the basket, through so many stars.
inline SecondLevel sureWin(int stars, CountdownRecord countdown = {.seconds = 20}) {
    SecondLevel level{.countdown = countdown,
                      .ball = {.at = ballAt({635, 100}), .impulse = {0, 200}},
                      .basket = {.at = {500, 580}},
                      .stars = {{{900, 200}, {1000, 200}, {1100, 200}}}};
    for (int i = 0; i < stars; ++i) level.stars.at(i) = {585, 200 + 100 * static_cast<float>(i)};
    return level;
}

inline bool launched(const TestGame& game) {
    return game.sees("replayp.png");
}

/// Opens the pause menu and waits until it has come down.
inline void pause(TestGame& game) {
    game.tap(kPause);
    game.wait(500ms);
}

inline void resume(TestGame& game) {
    game.tap("continue.png");
    game.wait(500ms);
}

/// Presses at `point`, strays by `offset`, comes back and lets go.
inline void tapWithSlip(TestGame& game, Vec2 point, Vec2 offset) {
    game.press(point);
    game.moveTo(point + offset);
    game.moveTo(point);
    game.release();
}

}  // namespace kestrune::second
