/*
 * Lays out a level shot to the right, with whirls, a dissolving gate and four other pieces.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The gate is that of eurL11 moved up by 180: its y goes from 506 to 326, the rims from 441 and
// 575 to 261 and 395, and the sensor from 522 to 342. Moving a gate means shifting all four.
const FirstLevel eurL12{
    .launcher = {.at = {-8, 165}, .rotation = -90},
    .ball = {.at = {157, 175}, .impulse = {600, 0}},
    .basket = {.at = {855, 677}},
    .stars = {{{860, 539}, {600, 329}, {880, 269}}},
    .objects =
        {
            Whirls{.entry = {595, 645}, .exit = {315, 645}},
            RingGate{.style = GateStyle::Dissolve,
                     .at = {475, 326},
                     .rotation = 90,
                     .rims = {{{466, 261}, {468, 395}}},
                     .sensor = {467, 342}},
            Rotatable{.at = {1126, 341}, .rotation = 90, .friction = 1, .bounce = 1},
            Fixed{.at = {666, 161}, .rotation = 45, .friction = 0, .bounce = 1},
            Bouncy{.at = {886, 171}, .rotation = -10, .friction = 1, .counter = 1},
            Rotatable{.at = {246, 321}, .friction = 0.1F, .bounce = 2},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
