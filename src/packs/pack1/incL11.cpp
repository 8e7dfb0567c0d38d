/*
 * A level shot to the left, with a rotatable and a bouncy piece.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The ball starts 1262 - 1137 = 125 left of the launcher and 35 above it.
const FirstLevel incL11{
    .launcher = {.at = {1262, 225}, .rotation = 90},
    .ball = {.at = {1137, 190}, .impulse = {-500, 0}},
    .basket = {.at = {1125, 677}},
    .stars = {{{650, 224}, {460, 339}, {1120, 579}}},
    .objects =
        {
            Rotatable{.at = {486, 601}, .friction = 1, .bounce = 3},
            Bouncy{.at = {336, 151}, .rotation = -70, .friction = 1, .counter = 2},
        },
};

}  // namespace kestrune::first
