/*
 * Sets up a level shot upward from the bottom left, with an upright swinging gate between the
 * launcher and the basket.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The gate is turned by 90, so its rims stand one above the other, at y = 178 and 315, 137 apart.
const FirstLevel eurL2{
    .launcher = {.at = {262, 795}, .rotation = 180},
    .ball = {.at = {257, 670}, .impulse = {0, -500}},
    .basket = {.at = {1125, 677}},
    .stars = {{{450, 249}, {880, 499}, {1120, 549}}},
    .objects =
        {
            RingGate{.style = GateStyle::Swing,
                     .at = {625, 246},
                     .rotation = 90,
                     .rims = {{{622, 178}, {630, 315}}},
                     .sensor = {647, 252}},
            Rotatable{.at = {206, 201}, .friction = 0, .bounce = 3},
            Rotatable{.at = {1116, 231}, .friction = 0, .bounce = 1},
            Fixed{.at = {796, 491}, .rotation = 90, .friction = 0, .bounce = 2},
        },
};

}  // namespace kestrune::first
