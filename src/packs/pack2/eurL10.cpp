/*
 * Describes a level shot upwards at a raised basket, with a swinging ring gate and five other
 * pieces.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The rotatable piece at x 906 is almost straight above the ball at 902, so the shot is aimed at
// it. The gate's rims, at y 571 and 705, are 65 above and 69 below its own 636.
const FirstLevel eurL10{
    .launcher = {.at = {902, 795}, .rotation = 180},
    .ball = {.at = {902, 640}, .impulse = {0, -500}},
    .basket = {.at = {585, 397}},
    .stars = {{{640, 219}, {1000, 559}, {310, 429}}},
    .objects =
        {
            RingGate{.style = GateStyle::Swing,
                     .at = {675, 636},
                     .rotation = 90,
                     .rims = {{{666, 571}, {668, 705}}},
                     .sensor = {667, 652}},
            Rotatable{.at = {286, 191}, .friction = 1, .bounce = 1},
            Fixed{.at = {686, 151}, .rotation = 45, .friction = 1, .bounce = 1},
            Bouncy{.at = {1116, 591}, .rotation = 100, .friction = 1, .counter = 1},
            Rotatable{.at = {906, 201}, .friction = 1, .bounce = 1},
            Fixed{.at = {316, 701}, .rotation = 45, .friction = 0, .bounce = 1},
        },
};

}  // namespace kestrune::first
