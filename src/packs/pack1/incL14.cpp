/*
 * Holds a level shot to the left, with two draggable pieces, a rotatable and a fixed one.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// From the ball to the basket it is 1117 - 365 = 752 to the left, the way the shot already goes.
const FirstLevel incL14{
    .launcher = {.at = {1212, 645}, .rotation = 90},
    .ball = {.at = {1117, 650}, .impulse = {-600, 0}},
    .basket = {.at = {365, 677}, .wallDrop = 13},
    .stars = {{{550, 279}, {840, 399}, {530, 499}}},
    .objects =
        {
            Draggable{.at = {416, 301}, .rotation = -60, .friction = 1, .bounce = 3},
            Draggable{.at = {216, 301}, .rotation = 90, .friction = 0, .bounce = 2},
            Rotatable{.at = {916, 231}, .friction = 1, .bounce = 1},
            Fixed{.at = {666, 701}, .rotation = 50, .friction = 1, .bounce = 1},
        },
};

}  // namespace kestrune::first
