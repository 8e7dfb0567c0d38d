/*
 * A level shot down to the left, with two rotatable and two fixed pieces.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The impulse {-1200, 600} lies about 63 degrees from straight down, near the launcher's 60. No
// other level in this pack sets sensorOnFront.
const FirstLevel incL8{
    .launcher = {.at = {1262, 235}, .rotation = 60, .frontDrop = 15},
    .ball = {.at = {1117, 320}, .impulse = {-1200, 600}},
    .basket = {.at = {355, 677}, .wallDrop = 13, .sensorOnFront = true},
    .stars = {{{340, 579}, {230, 499}, {950, 499}}},
    .objects =
        {
            Rotatable{.at = {516, 151}, .friction = 1, .bounce = 3},
            Rotatable{.at = {686, 601}, .friction = 1, .bounce = 3},
            Fixed{.at = {1166, 501}, .rotation = 100, .friction = 1, .bounce = 3},
            Fixed{.at = {96, 451}, .rotation = -70, .friction = 1, .bounce = 3},
        },
};

}  // namespace kestrune::first
