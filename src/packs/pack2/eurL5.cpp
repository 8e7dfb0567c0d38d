/*
 * Defines a level shot to the right from the left edge, with whirls that set impulses for two
 * directions only.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// Designated initialisers leave unnamed fields at their defaults, so .left and .down of the
// whirls' impulses are not set here.
const FirstLevel eurL5{
    .launcher = {.at = {12, 555}, .rotation = -90},
    .ball = {.at = {137, 560}, .impulse = {800, 0}},
    .basket = {.at = {665, 397}},
    .stars = {{{450, 309}, {710, 199}, {970, 299}}},
    .objects =
        {
            Whirls{.entry = {945, 145}, .exit = {355, 145}, .impulses = {.up = 300, .right = 300}},
            Rotatable{.at = {1116, 601}, .friction = 0, .bounce = 0.8F},
            Fixed{.at = {746, 91}, .rotation = 35, .friction = 1, .bounce = 3},
            Rotatable{.at = {296, 431}, .friction = 1, .bounce = 2},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
