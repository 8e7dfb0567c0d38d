/*
 * Holds a level shot straight down, with two rotatable pieces and a fixed one.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The first rotatable piece, at x 686, is almost under the ball at 677, so the drop is aimed at
// it.
const FirstLevel incL5{
    .launcher = {.at = {682, 35}},
    .ball = {.at = {677, 200}, .impulse = {0, 800}},
    .basket = {.at = {1125, 677}, .wallDrop = 13},
    .stars = {{{300, 449}, {850, 329}, {1100, 499}}},
    .objects =
        {
            Rotatable{.at = {686, 601}, .friction = 0, .bounce = 1},
            Rotatable{.at = {166, 451}, .rotation = 90, .friction = 1, .bounce = 3},
            Fixed{.at = {1116, 251}, .rotation = 30, .friction = 0, .bounce = 1},
        },
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
