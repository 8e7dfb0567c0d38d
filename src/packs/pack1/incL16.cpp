/*
 * Describes a level shot upwards at a raised basket, with pieces of all four kinds.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// Both fixed pieces share rotation -19, friction 0.1 and bounce 1. The bouncy piece is the only
// one in this pack to set opensOnTouchDown, and it moves the left side of its editor, not the
// right.
const FirstLevel incL16{
    .launcher = {.at = {862, 775}, .rotation = 180},
    .ball = {.at = {857, 640}, .impulse = {0, -500}},
    .basket = {.at = {585, 367}, .wallDrop = 13},
    .stars = {{{410, 219}, {630, 649}, {910, 419}}},
    .objects =
        {
            Draggable{.at = {1116, 601}, .rotation = 25, .friction = 1, .bounce = 2},
            Rotatable{.at = {896, 121}, .friction = 0, .bounce = 1.5F},
            Fixed{.at = {321, 106}, .rotation = -19, .friction = 0.1F, .bounce = 1},
            Fixed{.at = {676, 731}, .rotation = -19, .friction = 0.1F, .bounce = 1},
            Bouncy{.at = {151, 431},
                   .rotation = 73,
                   .friction = 1,
                   .counter = 1,
                   .editor = {.left = {-113, 56}},
                   .opensOnTouchDown = true},
        },
};

}  // namespace kestrune::first
