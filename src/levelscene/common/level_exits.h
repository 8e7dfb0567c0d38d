#pragma once

#include "shell/state/app.h"

namespace kestrune {

/// How the screen changes on each way out of a level.
struct ExitTransitions {
    Transition toNextLevel;
    /// Next and skip on the last level of a pack.
    Transition afterLastLevel;
    Transition toLevelSelect;
    Transition toMainMenu;
};

/// The ways out of a level. The button that takes one plays its own sound first.
class LevelExits {
public:
    LevelExits(App& app, LevelId level, const ExitTransitions& transitions)
        : app_(app), level_(level), transitions_(transitions) {}

    /// The scene that the level is picked from. Pack 4's one level leads back to the carousel instead.
    std::string_view selectScene() const;

    void replay() const;
    /// A replay that the player did not ask for, with its sound.
    void loseBall() const;
    /// Next and skip: opens the next level and goes there.
    void next() const;
    void selectLevel() const;
    void mainMenu() const;

    static constexpr int kBallLostChannel = 4;

private:
    void leavePack(std::string_view scene, Transition transition) const;

    App& app_;
    LevelId level_;
    ExitTransitions transitions_;
};

}  // namespace kestrune
