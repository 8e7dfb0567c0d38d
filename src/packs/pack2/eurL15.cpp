/*
 * Describes a level shot straight down from the top, with a dissolving gate and pieces that are
 * draggable, rotatable or fixed.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The gate is that of eurL14 moved right by 40, rims and sensor included, but drawn behind the
// stars. The second draggable piece turns behindBoard off, while the first keeps the default.
const FirstLevel eurL15{
    .launcher = {.at = {762, 25}},
    .ball = {.at = {762, 140}, .impulse = {0, 600}},
    .basket = {.at = {345, 677}},
    .stars = {{{930, 239}, {180, 399}, {520, 139}}},
    .objects =
        {
            Draggable{.at = {1116, 651}, .rotation = -130, .friction = 0, .bounce = 0.5F},
            RingGate{.style = GateStyle::Dissolve,
                     .at = {875, 236},
                     .rotation = 90,
                     .rims = {{{864, 170}, {867, 300}}},
                     .sensor = {882, 242},
                     .behindStars = true},
            Rotatable{.at = {316, 181}, .friction = 0, .bounce = 1},
            Rotatable{.at = {1116, 251}, .rotation = 90, .friction = 0, .bounce = 1},
            Fixed{.at = {726, 651}, .rotation = 30, .friction = 0.1F, .bounce = 2},
            Draggable{.at = {66, 501}, .rotation = 90, .friction = 0, .bounce = 1, .behindBoard = false},
        },
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
