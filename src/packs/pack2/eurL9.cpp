/*
 * Describes a level shot down from the top edge, with a level swinging gate in the middle and four
 * platforms, each of a different type.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The rims are at x = 660 and 793, which is 65 left and 68 right of the gate's .at; keep these
// offsets when moving it.
const FirstLevel eurL9{
    .launcher = {.at = {362, 35}},
    .ball = {.at = {357, 190}, .impulse = {0, 600}},
    .basket = {.at = {705, 677}},
    .stars = {{{470, 399}, {730, 199}, {1030, 299}}},
    .objects =
        {
            Draggable{.at = {1166, 551}, .rotation = 30, .friction = 0, .bounce = 1.2F},
            RingGate{.style = GateStyle::Swing,
                     .at = {725, 306},
                     .rims = {{{660, 305}, {793, 305}}},
                     .rimRotation = 90,
                     .sensor = {727, 307}},
            Rotatable{.at = {316, 601}, .friction = 1, .bounce = 2},
            Fixed{.at = {746, 81}, .rotation = 20, .friction = 0, .bounce = 1},
            Bouncy{.at = {1116, 231}, .rotation = 53, .friction = 1, .counter = 2},
        },
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
