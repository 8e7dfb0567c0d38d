/*
 * Describes a level shot leftward from the right edge, where three of the four platforms are
 * Bouncy and none can be turned or dragged.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// Rotation 90 pairs with a negative x impulse, and the ball starts 145 left of the launcher (1232
// - 1087).
const FirstLevel eurL19{
    .launcher = {.at = {1232, 195}, .rotation = 90},
    .ball = {.at = {1087, 190}, .impulse = {-800, 0}},
    .basket = {.at = {345, 677}},
    .stars = {{{190, 389}, {850, 379}, {1030, 579}}},
    .objects =
        {
            Whirls{.entry = {115, 525}, .exit = {675, 595}},
            Bouncy{.at = {316, 151}, .rotation = -75, .friction = 1, .counter = 0},
            Fixed{.at = {106, 321}, .rotation = -60, .friction = 0, .bounce = 1},
            Bouncy{.at = {966, 371}, .rotation = 100, .friction = 1, .counter = 0},
            Bouncy{.at = {1116, 601}, .rotation = -80, .friction = 0, .counter = 0},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
