#pragma once

#include "levelscene/first/first_scene.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune::first {

constexpr Vec2 kPlay{95, 715};
constexpr auto kEditorOpens = 300ms;
/// An impulse that throws the ball as fast as it can go: 54 px a frame.
constexpr float kFullSpeed = 500;

inline const Heard kClick{"butt.wav", 2};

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

/// The game, playing a board made for one test in place of a level of its own.
class Bench : public TestGame {
public:
    explicit Bench(FirstLevel level, const TestSetup& setup = {}, LevelId id = {1, 3})
        : TestGame(setup), level_(std::move(level)) {
        const SceneEntry scene = levelScene(id, level_);
        app().engine.scenes.define(scene.name, [this, scene] { return scene.build(app()); });
        app().engine.scenes.go(scene.name);
    }

private:
    const FirstLevel level_;
};

/// Lets frames pass until `sound` is played. False if it is not within `limit`.
inline bool waitToHear(TestGame& game, std::string_view sound, Duration limit = 10s) {
    return game.waitUntil([&] { return std::ranges::count(game.heard(), sound, &Heard::name) > 0; }, limit);
}

/// In pixels a frame. It takes a frame to measure.
inline Vec2 ballVelocity(TestGame& game) {
    const Vec2 before = game.find("ball.png")->position;
    game.wait(kFrame);
    return game.find("ball.png")->position - before;
}

/// Those of `names` that are on the screen, back to front.
inline std::vector<std::string> stacking(const TestGame& game, const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const Seen& seen : game.screen()) {
        if (std::ranges::count(names, seen.name) > 0) order.push_back(seen.name);
    }
    return order;
}

}  // namespace kestrune::first
