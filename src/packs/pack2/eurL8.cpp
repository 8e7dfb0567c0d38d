/*
 * Sets up a level shot down from the top edge, with one platform of each of four types around a
 * pair of whirls.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The launcher keeps the default rotation, which goes with a downward impulse; a turned launcher
// would need a different .impulse too.
const FirstLevel eurL8{
    .launcher = {.at = {962, 55}},
    .ball = {.at = {962, 190}, .impulse = {0, 600}},
    .basket = {.at = {1025, 677}},
    .stars = {{{610, 569}, {740, 199}, {950, 479}}},
    .objects =
        {
            Draggable{.at = {166, 351}, .rotation = -45, .friction = 0, .bounce = 1.2F},
            Whirls{.entry = {625, 325}, .exit = {325, 555}},
            Rotatable{.at = {316, 171}, .friction = 1, .bounce = 1},
            Fixed{.at = {786, 121}, .rotation = 30, .friction = 1, .bounce = 0},
            Bouncy{.at = {736, 601}, .rotation = -55, .friction = 1, .counter = 0},
        },
    .pauseMenuFrom = Side::Below,
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
