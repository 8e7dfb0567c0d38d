#include "packs/packs.h"

namespace kestrune {

std::vector<SceneEntry> levels() {
    std::vector<SceneEntry> scenes;
    return scenes;
}

}  // namespace kestrune
