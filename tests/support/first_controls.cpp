#include "support/controls.h"

namespace kestrune {

std::vector<Control> firstGenerationControls(LevelId /*level*/) {
    return {};
}

}  // namespace kestrune
