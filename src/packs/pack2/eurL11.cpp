/*
 * A level shot to the left, with whirls, a dissolving ring gate, a rotatable and a bouncy piece.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The whirls keep their default impulses. They carry the ball across the board, from x 1125 to
// 155, which is 970 to the left.
const FirstLevel eurL11{
    .launcher = {.at = {1232, 215}, .rotation = 90},
    .ball = {.at = {1157, 215}, .impulse = {-800, 0}},
    .basket = {.at = {465, 677}},
    .stars = {{{610, 519}, {550, 229}, {970, 419}}},
    .objects =
        {
            Whirls{.entry = {1125, 505}, .exit = {155, 495}},
            RingGate{.style = GateStyle::Dissolve,
                     .at = {475, 506},
                     .rotation = 90,
                     .rims = {{{466, 441}, {468, 575}}},
                     .sensor = {467, 522}},
            Rotatable{.at = {766, 521}, .rotation = 90, .friction = 1, .bounce = 0.85F},
            Bouncy{.at = {416, 201}, .rotation = 100, .friction = 1, .counter = 0},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
