/*
 * Gathers the twenty levels of the pack into one ordered list of pointers.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

std::span<const FirstLevel* const> pack1() {
    // Static, because the returned span only points at this array and must outlive the call.
    static constexpr std::array kLevels{&incL1,  &incL2,  &incL3,  &incL4,  &incL5,  &incL6,  &incL7,
                                        &incL8,  &incL9,  &incL10, &incL11, &incL12, &incL13, &incL14,
                                        &incL15, &incL16, &incL17, &incL18, &incL19, &incL20};
    return kLevels;
}

}  // namespace kestrune::first
