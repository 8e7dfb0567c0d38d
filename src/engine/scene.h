#pragma once

#include "engine/stage.h"

namespace kestrune {

/// A screen. Its constructor is its build step and its destructor its discard step.
class Scene {
public:
    explicit Scene(Stage& stage) : view_(stage.root().add()), overlay_(stage.root().add()) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() {
        view_.remove();
        overlay_.remove();
    }

    /// Runs each time the scene has become current, when the effect of the change is over.
    virtual void enter() {}
    /// Runs when a change to another scene begins, or before a restart.
    virtual void leave() {}
    /// Runs every frame from enter() to leave(), after the timers and tweens.
    virtual void step() {}

    /// The scene's own objects. The effects of a scene change move and fade this group.
    Node& view() const { return view_; }
    /// Objects in front of the view that no effect touches. They come and go with the scene all the same.
    Node& overlay() const { return overlay_; }

private:
    Node& view_;
    Node& overlay_;
};

}  // namespace kestrune
