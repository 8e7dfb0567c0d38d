/*
 * Describes a level shot leftward from the right edge, with a sliding gate close to one of the
 * stars.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The star at {510, 459} is only 35 right of the gate's own point, and this gate sets behindStars.
// Its rims and sensor are board positions, so they have to move along with .at.
const FirstLevel eurL4{
    .launcher = {.at = {1232, 275}, .rotation = 90},
    .ball = {.at = {1137, 275}, .impulse = {-500, 0}},
    .basket = {.at = {595, 677}},
    .stars = {{{750, 149}, {510, 459}, {750, 459}}},
    .objects =
        {
            Draggable{.at = {1116, 701}, .friction = 0, .bounce = 0.6F},
            RingGate{.style = GateStyle::Slide,
                     .at = {475, 456},
                     .rotation = 90,
                     .rims = {{{472, 388}, {480, 525}}},
                     .sensor = {497, 462},
                     .behindStars = true},
            Rotatable{.at = {236, 511}, .friction = 0, .bounce = 2},
            Rotatable{.at = {916, 551}, .friction = 0, .bounce = 1},
            Fixed{.at = {236, 231}, .rotation = -45, .friction = 0, .bounce = 2},
        },
};

}  // namespace kestrune::first
