/*
 * Defines one level of the pack as constant data: a shot from the left edge, a pair of whirls and
 * five platforms.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The launcher's rotation and the ball's impulse are separate values that must agree: -90 goes
// with {600, 0}, a shot to the right.
const FirstLevel eurL16{
    .launcher = {.at = {12, 525}, .rotation = -90},
    .ball = {.at = {137, 530}, .impulse = {600, 0}},
    .basket = {.at = {595, 327}},
    .stars = {{{800, 249}, {950, 429}, {520, 139}}},
    .objects =
        {
            Draggable{.at = {1116, 651}, .friction = 1, .bounce = 0.5F},
            Draggable{.at = {416, 701}, .rotation = -20, .friction = 1, .bounce = 1},
            Whirls{.entry = {1125, 365}, .exit = {305, 395}},
            Rotatable{.at = {716, 601}, .friction = 0, .bounce = 1},
            Fixed{.at = {281, 121}, .rotation = -50, .friction = 0, .bounce = 1.1F},
            Rotatable{.at = {886, 116}, .friction = 0, .bounce = 1},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
