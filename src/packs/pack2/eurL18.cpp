/*
 * Lays out a level shot downward from the top edge, combining whirls, a dissolving ring gate and
 * four platforms.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// Gate points are board positions, not offsets: to move the gate, shift .at, both rims and the
// sensor together. The rims at x = 790 and 923 have their middle at 856.5, next to the sensor at
// 857.
const FirstLevel eurL18{
    .launcher = {.at = {302, 45}},
    .ball = {.at = {292, 140}, .impulse = {0, 600}},
    .basket = {.at = {1120, 677}},
    .stars = {{{550, 229}, {850, 479}, {1110, 549}}},
    .objects =
        {
            Whirls{.entry = {115, 355}, .exit = {540, 645}},
            RingGate{.style = GateStyle::Dissolve,
                     .at = {855, 356},
                     .rims = {{{790, 355}, {923, 355}}},
                     .rimRotation = 90,
                     .sensor = {857, 357}},
            Rotatable{.at = {846, 111}, .friction = 1, .bounce = 2},
            Fixed{.at = {516, 151}, .rotation = -30, .friction = 1, .bounce = 2},
            Rotatable{.at = {326, 401}, .friction = 1, .bounce = 2},
            Bouncy{.at = {851, 601}, .rotation = -10, .friction = 0, .counter = 0},
        },
    .pauseMenuFrom = Side::Below,
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
