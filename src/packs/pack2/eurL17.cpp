/*
 * Holds the data for a level shot straight up from the bottom edge, with whirls that spell out an
 * impulse for all four directions.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// Y grows downward, so the upward shot has a negative y impulse, and the ball at y = 690 starts
// 105 above the launcher at 795.
const FirstLevel eurL17{
    .launcher = {.at = {612, 795}, .rotation = 180},
    .ball = {.at = {612, 690}, .impulse = {0, -600}},
    .basket = {.at = {165, 497}},
    .stars = {{{150, 249}, {700, 549}, {1000, 279}}},
    .objects =
        {
            Draggable{.at = {216, 201}, .rotation = -60, .friction = 1, .bounce = 1},
            Whirls{.entry = {425, 525},
                   .exit = {1078, 535},
                   .impulses = {.up = 500, .left = 500, .right = 500, .down = 500}},
            Rotatable{.at = {586, 151}, .friction = 1, .bounce = 1},
            Rotatable{.at = {831, 601}, .friction = 0, .bounce = 1},
            Bouncy{.at = {1121, 221}, .rotation = 60, .friction = 2, .counter = 0},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
