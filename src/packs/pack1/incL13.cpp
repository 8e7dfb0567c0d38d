/*
 * A level shot to the right whose basket lies back above the start.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The basket is at x 155 and the ball at 157, with y 347 against 560, so the pieces have to send
// the ball back left and up.
const FirstLevel incL13{
    .launcher = {.at = {32, 555}, .rotation = -90},
    .ball = {.at = {157, 560}, .impulse = {900, 0}},
    .basket = {.at = {155, 347}, .wallDrop = 13},
    .stars = {{{520, 199}, {720, 259}, {835, 399}}},
    .objects =
        {
            Draggable{.at = {1116, 701}, .rotation = 40, .friction = 0, .bounce = 2},
            Rotatable{.at = {896, 151}, .friction = 1, .bounce = 4},
            Rotatable{.at = {886, 601}, .friction = 0, .bounce = 1},
            Bouncy{.at = {516, 451},
                   .rotation = 10,
                   .friction = 1,
                   .counter = 2,
                   .editor = {.right = {132, 56}}},
        },
};

}  // namespace kestrune::first
