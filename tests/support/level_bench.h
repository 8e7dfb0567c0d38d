#pragma once

#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune {

constexpr Vec2 kPlay{95, 715};
/// An impulse that throws the ball as fast as it can go: 54 px a frame.
constexpr float kFullSpeed = 500;

inline const Heard kClick{"butt.wav", 2};

/// The game, playing a board made for one test in place of a level of its own.
template <class Record, int pack>
class LevelBench : public TestGame {
public:
    explicit LevelBench(Record level, const TestSetup& setup = {}, LevelId id = {pack, 3})
        : TestGame(setup), level_(std::move(level)) {
        const SceneEntry scene = levelScene(id, level_);
        app().engine.scenes.define(scene.name, [this, scene] { return scene.build(app()); });
        app().engine.scenes.go(scene.name);
    }

private:
    const Record level_;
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

}  // namespace kestrune
