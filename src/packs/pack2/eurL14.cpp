/*
 * A level shot upwards, with a dissolving gate, three rotatable pieces and a fixed one.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The first rotatable piece, at x 556, stands over the ball at 562 and meets the shot. The gate's
// rims are 66 above and 64 below its y of 236.
const FirstLevel eurL14{
    .launcher = {.at = {562, 795}, .rotation = 180},
    .ball = {.at = {562, 690}, .impulse = {0, -600}},
    .basket = {.at = {985, 677}},
    .stars = {{{960, 229}, {300, 449}, {350, 234}}},
    .objects =
        {
            RingGate{.style = GateStyle::Dissolve,
                     .at = {835, 236},
                     .rotation = 90,
                     .rims = {{{824, 170}, {827, 300}}},
                     .sensor = {842, 242}},
            Rotatable{.at = {556, 151}, .friction = 0, .bounce = 1},
            Fixed{.at = {1086, 211}, .rotation = 45, .friction = 0.7F, .bounce = 1},
            Rotatable{.at = {166, 201}, .friction = 0.1F, .bounce = 1.5F},
            Rotatable{.at = {326, 601}, .friction = 0.1F, .bounce = 2},
        },
};

}  // namespace kestrune::first
