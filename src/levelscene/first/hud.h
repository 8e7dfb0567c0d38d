#pragma once

#include <functional>

#include "engine/node.h"

namespace kestrune::first {

/// The play, replay and pause buttons.
class Hud {
public:
    struct Actions {
        std::function<void()> play;
        std::function<void()> replay;
        std::function<void()> pause;
    };

    Hud(Node& field, const Actions& actions);

    /// Flashes the play button, to say that an editor has to be closed first.
    void refusePlay();
    /// Slides the buttons off the screen. They act until they are gone.
    void withdraw();

private:
    Node& replay_;
    Node& pause_;
    Node& play_;
    Node& refusal_;
};

}  // namespace kestrune::first
