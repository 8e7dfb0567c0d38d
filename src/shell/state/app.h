#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "shell/state/back_key.h"
#include "shell/state/background.h"
#include "shell/state/build_settings.h"
#include "shell/state/progress.h"
#include "shell/state/sounds.h"

namespace kestrune {

/// Everything that outlives a scene, and all that two scenes ever share.
struct App {
    App(const Platform& platform, BuildSettings settings)
        : settings(std::move(settings)),
          engine(platform),
          progress(platform.store),
          background(engine.stage.root()),
          sounds(engine.audio, progress) {}

    const BuildSettings settings;
    Engine engine;
    Progress progress;
    Background background;
    Sounds sounds;
    BackKeyMode extt = BackKeyMode::Ignored;
};

/// A scene's name, and how to build it.
struct SceneEntry {
    std::string name;
    std::function<std::unique_ptr<Scene>(App&)> build;
};

}  // namespace kestrune
