/*
 * Gathers the pack's twenty levels into one ordered list.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

std::span<const FirstLevel* const> pack2() {
    // Index is level number minus one, so &eurL16 is at 15. The array is static because the
    // returned span only points into it.
    static constexpr std::array kLevels{&eurL1,  &eurL2,  &eurL3,  &eurL4,  &eurL5,  &eurL6,  &eurL7,
                                        &eurL8,  &eurL9,  &eurL10, &eurL11, &eurL12, &eurL13, &eurL14,
                                        &eurL15, &eurL16, &eurL17, &eurL18, &eurL19, &eurL20};
    return kLevels;
}

}  // namespace kestrune::first
