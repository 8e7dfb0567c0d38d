/*
 * Hands out a view of a static array of level pointers.
 */
#include "packs/pack4/pack4.h"

namespace kestrune::second {

std::span<const SecondLevel* const> pack4() {
    static constexpr std::array kLevels{&darkL1};
    return kLevels;
}

}  // namespace kestrune::second
