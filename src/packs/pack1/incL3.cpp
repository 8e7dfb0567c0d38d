/*
 * A level with a hard shot to the right and three rotatable pieces.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The impulse of 1500 is the largest in this pack, three times that of incL1. The second piece has
// bounce 0.
const FirstLevel incL3{
    .launcher = {.at = {22, 350}, .rotation = -90},
    .ball = {.at = {187, 350}, .impulse = {1500, 0}},
    .basket = {.at = {635, 677}},
    .stars = {{{450, 449}, {790, 279}, {630, 549}}},
    .objects =
        {
            Rotatable{.at = {1016, 371}, .rotation = 90, .friction = 1, .bounce = 1},
            Rotatable{.at = {326, 511}, .friction = 1, .bounce = 0},
            Rotatable{.at = {666, 121}, .friction = 1, .bounce = 1},
        },
    .nextLabelSize = 50,
};

}  // namespace kestrune::first
