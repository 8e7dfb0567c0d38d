#include "support/controls.h"

namespace kestrune {

std::vector<Control> secondGenerationControls(LevelId /*level*/) {
    return {};
}

}  // namespace kestrune
