#include "shell/screens.h"

#include "shell/main_menu.h"

namespace kestrune {

std::vector<SceneEntry> screens() {
    return {
        {"menu", buildMainMenu},
    };
}

}  // namespace kestrune
