#pragma once

#include <iosfwd>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/keys.h"
#include "engine/network.h"
#include "engine/scenes.h"
#include "engine/stage.h"

namespace kestrune {

class BoxStore;

/// Everything outside the game. The window supplies one, the tests another.
struct Platform {
    Assets& assets;
    Typesetter& typesetter;
    Speaker& speaker;
    Device& device;
    Network& network;
    BoxStore& store;
    std::ostream& console;
};

/// The facilities of one running game, and the three things that drive it: touches, keys and frames.
class Engine {
public:
    explicit Engine(const Platform& platform)
        : platform(platform),
          stage(platform.assets, platform.typesetter),
          scenes(stage),
          audio(platform.assets, platform.speaker) {}

    /// Ignored during a scene change.
    void touch(TouchPhase phase, Vec2 point);
    /// False if the device should act on the key itself.
    bool key(KeyEvent event) const { return keys.deliver(event); }
    /// Runs one frame: answers from the network, timers, tweens, then the current scene's step.
    void advance();
    /// Fills `list` with what is on the screen.
    void draw(DrawList& list) const;

    const Platform platform;
    Stage stage;
    Scenes scenes;
    Audio audio;
    Keys keys;
};

}  // namespace kestrune
