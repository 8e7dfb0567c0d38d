#include "shell/main_menu.h"

namespace kestrune {
namespace {

class MainMenu : public Scene {
public:
    explicit MainMenu(App& app) : Scene(app.engine.stage), app_(app) { app.progress.writeMenuDefaults(); }

    void enter() override { app_.extt = BackKeyMode::MainMenu; }

private:
    App& app_;
};

}  // namespace

std::unique_ptr<Scene> buildMainMenu(App& app) {
    return std::make_unique<MainMenu>(app);
}

}  // namespace kestrune
