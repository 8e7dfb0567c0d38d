/*
 * A level shot upwards, with whirls, a dissolving gate and four pieces, one of them draggable.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// This gate is not turned, so its rims lie to the left and right, at x 430 and 562 around 495, and
// take a rotation of 90 themselves. The whirls' exit is high above the basket, x 945 against 985.
const FirstLevel eurL13{
    .launcher = {.at = {262, 795}, .rotation = 180},
    .ball = {.at = {262, 690}, .impulse = {0, -600}},
    .basket = {.at = {985, 677}},
    .stars = {{{960, 549}, {460, 599}, {1100, 379}}},
    .objects =
        {
            Draggable{.at = {1196, 651}, .rotation = -110, .friction = 0, .bounce = 0.5F},
            Whirls{.entry = {695, 645}, .exit = {945, 225}},
            RingGate{.style = GateStyle::Dissolve,
                     .at = {495, 456},
                     .rims = {{{430, 455}, {562, 458}}},
                     .rimRotation = 90,
                     .sensor = {502, 472}},
            Rotatable{.at = {556, 201}, .friction = 0.7F, .bounce = 2},
            Fixed{.at = {466, 701}, .rotation = 10, .friction = 0.1F, .bounce = 2},
            Rotatable{.at = {256, 201}, .friction = 0.1F, .bounce = 2},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
