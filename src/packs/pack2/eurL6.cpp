/*
 * Holds a level shot leftward from the right edge, with the basket at the far left and a Bouncy
 * platform whose counter starts at 3.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The ball starts 75 left of the launcher (1232 - 1157), in line with its negative x impulse.
const FirstLevel eurL6{
    .launcher = {.at = {1232, 545}, .rotation = 90},
    .ball = {.at = {1157, 540}, .impulse = {-800, 0}},
    .basket = {.at = {155, 347}},
    .stars = {{{160, 249}, {550, 219}, {970, 299}}},
    .objects =
        {
            Whirls{.entry = {825, 445}, .exit = {645, 325}},
            Rotatable{.at = {416, 121}, .rotation = 90, .friction = 1, .bounce = 1},
            Rotatable{.at = {366, 601}, .rotation = 90, .friction = 1, .bounce = 2},
            Bouncy{.at = {1116, 291}, .rotation = 100, .friction = 1, .counter = 3},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
