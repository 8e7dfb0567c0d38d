/*
 * A level shot to the left in which the player can adjust every piece.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The pieces stand in two columns, x 316 and x 916, with one of each kind in both. The bouncy
// piece is the upper one on the left and the lower one on the right.
const FirstLevel incL17{
    .launcher = {.at = {1212, 575}, .rotation = 90},
    .ball = {.at = {1087, 555}, .impulse = {-800, 0}},
    .basket = {.at = {575, 677}},
    .stars = {{{400, 179}, {830, 189}, {820, 399}}},
    .objects =
        {
            Rotatable{.at = {316, 551}, .rotation = 90, .friction = 1, .bounce = 3},
            Rotatable{.at = {916, 121}, .rotation = 90, .friction = 1, .bounce = 3},
            Bouncy{.at = {916, 416}, .rotation = -70, .friction = 1, .counter = 0},
            Bouncy{.at = {316, 201}, .rotation = 90, .friction = 1, .counter = 0},
        },
};

}  // namespace kestrune::first
