#pragma once

#include <string_view>
#include <vector>

#include "shell/exit_dialog.h"
#include "shell/state/app.h"

namespace kestrune {

/// Every scene of the game: the screens, then the levels in order.
std::vector<SceneEntry> allScenes();

/// The whole game. Making one runs start-up, as far as the main menu's cross-fade.
class Game {
public:
    Game(const Platform& platform, BuildSettings settings);

    /// Goes straight to a scene, with the background as the way through the menus would have left it.
    void jumpTo(std::string_view scene);

    App& app() { return app_; }
    Engine& engine() { return app_.engine; }

private:
    void onBackKey();

    App app_;
    ExitDialog exitDialog_{app_};
};

}  // namespace kestrune
