/*
 * Carries out each way out of a level as a scene change, once the progress, sound or background
 * that goes with it has been seen to.
 */
#include "levelscene/common/level_exits.h"

namespace kestrune {

std::string_view LevelExits::selectScene() const {
    return levelsInPack(level_.pack) > 1 ? packMenuScene(level_.pack) : "gamepacks";
}

void LevelExits::replay() const {
    app_.engine.scenes.restart();
}

void LevelExits::loseBall() const {
    app_.sounds.play(app_.sounds.out, kBallLostChannel);
    replay();
}

void LevelExits::next() const {
    // Comes before the branch, so it happens on the last level of a pack too.
    app_.progress.unlockLevelAfter(level_);
    if (const auto next = level_.next()) {
        app_.engine.scenes.go(next->sceneName(), transitions_.toNextLevel);
    } else {
        leavePack(selectScene(), transitions_.afterLastLevel);
    }
}

void LevelExits::selectLevel() const {
    leavePack(selectScene(), transitions_.toLevelSelect);
}

void LevelExits::mainMenu() const {
    leavePack("menu", transitions_.toMainMenu);
}

// Replay and the step to the next level do not pass through here, so they leave the background as
// it is.
void LevelExits::leavePack(std::string_view scene, Transition transition) const {
    app_.background.returnToRest(level_.pack);
    app_.engine.scenes.go(scene, transition);
}

}  // namespace kestrune
