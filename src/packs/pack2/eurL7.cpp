/*
 * Lays out a level shot to the right from the left edge, with whirls whose exit is far below their
 * entry.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The launcher's x of -8 is left of the board's origin, while the ball itself starts on the board
// at x = 137.
const FirstLevel eurL7{
    .launcher = {.at = {-8, 545}, .rotation = -90},
    .ball = {.at = {137, 550}, .impulse = {600, 0}},
    .basket = {.at = {1055, 677}},
    .stars = {{{400, 399}, {700, 369}, {1030, 549}}},
    .objects =
        {
            Whirls{.entry = {405, 175}, .exit = {775, 645}},
            Rotatable{.at = {766, 121}, .friction = 1, .bounce = 1},
            Rotatable{.at = {446, 601}, .friction = 1, .bounce = 2},
            Fixed{.at = {1236, 481}, .rotation = 90, .friction = 1, .bounce = 0},
            Bouncy{.at = {616, 381}, .rotation = 90, .friction = 1, .counter = 1},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
