#pragma once

#include "engine/physics.h"
#include "levelscene/common/countdown.h"
#include "levelscene/common/level_exits.h"
#include "shell/state/app.h"

namespace kestrune {

/// One attempt at a level. It drops itself when it is left, so nothing of it reaches the next attempt.
class LevelScene : public Scene {
public:
    void enter() override { app_.engine.scenes.drop(exits_.selectScene()); }
    void leave() override { app_.engine.scenes.drop(id_.sceneName()); }
    void step() final { physics_.step(); }

protected:
    LevelScene(App& app, LevelId id, const ExitTransitions& transitions)
        : Scene(app.engine.stage), app_(app), id_(id), exits_(app, id, transitions) {
        app.extt = BackKeyMode::Ignored;
        if (id.scored()) app.progress.score.keep(id.scoreKey(), 0, Write::IfAbsent);
    }

    App& app_;
    const LevelId id_;
    const LevelExits exits_;
    Physics physics_;
    Countdown countdown_;
};

}  // namespace kestrune
