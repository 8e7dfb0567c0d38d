/*
 * Registers the scenes, installs the back key and opens the main menu. Each screen records in
 * `app_.extt` what the back key should do, and onBackKey acts on that value when the key goes
 * down.
 */
#include "shell/startup/game.h"

#include "packs/packs.h"
#include "shell/screens.h"

namespace kestrune {

std::vector<SceneEntry> allScenes() {
    std::vector<SceneEntry> scenes = screens();
    for (SceneEntry& level : levels()) scenes.push_back(std::move(level));
    return scenes;
}

Game::Game(const Platform& platform, BuildSettings settings) : app_(platform, std::move(settings)) {
    platform.device.hideStatusBar();
    for (SceneEntry& scene : allScenes()) {
        // The builders capture `this`, as does the key handler below, so the Game must stay at one
        // address while the engine can call them.
        engine().scenes.define(scene.name, [this, build = std::move(scene.build)] { return build(app_); });
    }
    engine().keys.addHandler([this](KeyEvent event) {
        if (isBackKeyDown(event)) onBackKey();
        return isConsumed(event);
    });
    // This comes before the first scene is opened, since screens read the progress as they are
    // built.
    app_.progress.writeDefaults();
    engine().scenes.go("menu", {Effect::CrossFade, 1000ms});
}

void Game::jumpTo(std::string_view scene) {
    // A level needs the background of its pack set up first. Other names go straight to the scene.
    if (const auto level = LevelId::fromSceneName(scene)) {
        app_.background.reveal(level->pack);
        app_.background.zoom(level->pack);
    }
    engine().scenes.go(scene);
}

void Game::onBackKey() {
    Scenes& scenes = engine().scenes;
    switch (app_.extt) {
        case BackKeyMode::Ignored: break;
        // Only the main menu asks through a dialog; the other modes change the scene or do
        // nothing.
        case BackKeyMode::MainMenu: exitDialog_.gotoexit(); break;
        case BackKeyMode::Settings: scenes.go("menu", {Effect::SlideLeft, 1000ms}); break;
        case BackKeyMode::ScoresPage: scenes.go("risultatipre", {Effect::SlideRight, 500ms}); break;
        case BackKeyMode::LevelSelect: scenes.go("gamepacks", {Effect::SlideUp, 1000ms}); break;
        case BackKeyMode::HowToPlay: scenes.go("menu", {Effect::CrossFade, 1000ms}); break;
        case BackKeyMode::PackCarousel: scenes.go("menu", {Effect::SlideUp, 1000ms}); break;
        case BackKeyMode::ScoresMenu: scenes.go("menu", {Effect::SlideRight, 1000ms}); break;
    }
}

}  // namespace kestrune
