#pragma once

#include <optional>

#include "shell/startup/game.h"
#include "support/player.h"
#include "support/test_platform.h"

namespace kestrune {

struct Stored {
    std::string box;
    std::string key;
    Box::Value value;
};

struct TestSetup {
    /// The scene to jump to after start-up. With none, the main menu is only beginning to fade in.
    std::string scene;
    /// What an earlier run left in the boxes.
    std::vector<Stored> stored;
    /// With none, the boxes are kept in memory.
    std::optional<std::filesystem::path> progressFile;
    BuildSettings settings;
    std::string platformName = "Linux";
    /// With none, the game is offline.
    Network* network = nullptr;
};

/// Holds the game apart from TestGame so that it is running before the Player base is made.
class RunningGame {
protected:
    explicit RunningGame(const TestSetup& setup);

    TestPlatform platform_;
    Game game_;
};

/// The whole game without a window, and a player in front of it.
class TestGame : private RunningGame, public Player {
public:
    explicit TestGame(const TestSetup& setup = {});

    App& app() { return game_.app(); }
    TestDevice& device() { return platform_.device; }
    TestSpeaker& speaker() { return platform_.speaker; }
    /// What was played since the last call.
    std::vector<Heard> heard() { return platform_.speaker.takeHeard(); }
    std::string console() const { return platform_.console.str(); }
    std::optional<Box::Value> stored(std::string_view box, std::string_view key) {
        return platform_.store.open(box).read(key);
    }
};

}  // namespace kestrune
