/*
 * A level shot upwards, with whirls and two rotatable pieces.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The whirls set impulses only for up and right, and the other two keep their defaults. The
// launcher also has a y to slide to, 1100, below its own 795.
const FirstLevel eurL1{
    .launcher = {.at = {262, 795}, .rotation = 180, .slidesToY = 1100},
    .ball = {.at = {257, 670}, .impulse = {0, -500}},
    .basket = {.at = {985, 677}},
    .stars = {{{260, 449}, {730, 519}, {1050, 499}}},
    .objects =
        {
            Whirls{.entry = {265, 215}, .exit = {655, 255}, .impulses = {.up = 300, .right = 300}},
            Rotatable{.at = {1116, 241}, .friction = 1, .bounce = 1},
            Rotatable{.at = {606, 581}, .friction = 1, .bounce = 3},
        },
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
