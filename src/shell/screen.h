#pragma once

#include <initializer_list>

#include "engine/button.h"
#include "shell/state/app.h"

namespace kestrune {

/// A scene outside the levels, with the few things that several of them do alike.
///
/// A screen shows the progress and the language as they were when it was built. So whichever screen leads to
/// another drops that one first.
class Screen : public Scene {
protected:
    explicit Screen(App& app) : Scene(app.engine.stage), app_(app) {}

    void go(std::string_view scene, Transition transition) { app_.engine.scenes.go(scene, transition); }
    /// What most buttons do: tick, then change the scene.
    std::function<void()> tickAndGo(std::string_view scene, Transition transition);

    void drop(std::initializer_list<std::string_view> scenes);
    void dropLevels(int pack);

    /// The arrow that points left, in the lower left corner.
    Button& addBackButton(std::function<void()> action);
    /// The same arrow as a hand-made button. It clicks, and cross-fades to `scene`.
    HandButton& addHandMadeBackButton(std::string_view scene);
    /// The arrow that points right.
    Button& addForwardButton(Vec2 centre, std::function<void()> action);

    /// Six digits with leading zeros, from `first` on at steps of `pitch` pixels.
    void addTotalDigits(int total, Place first, float pitch);

    /// For the rest of the run, the back key on the main menu ends the game without asking.
    void makeBackKeyQuitFromMainMenu();

    App& app_;
};

/// The icon of a level in either kind of level-select screen.
inline std::string levelIcon(const Progress& progress, LevelId id) {
    return progress.isOpen(id) ? "level" + std::to_string(id.level) + ".png" : "levelx.png";
}

}  // namespace kestrune
