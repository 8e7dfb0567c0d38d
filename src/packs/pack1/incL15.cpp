/*
 * A level shot straight down from the top, with five pieces of four kinds.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The launcher keeps its default rotation, which goes with a downward shot. As in the other levels
// of this pack with the launcher at the top, the pause menu comes from below.
const FirstLevel incL15{
    .launcher = {.at = {322, 25}},
    .ball = {.at = {317, 140}, .impulse = {0, 500}},
    .basket = {.at = {925, 677}, .wallDrop = 13},
    .stars = {{{500, 229}, {810, 329}, {1050, 499}}},
    .objects =
        {
            Draggable{.at = {316, 601}, .rotation = 25, .friction = 1, .bounce = 2},
            Rotatable{.at = {286, 401}, .friction = 1, .bounce = 3},
            Rotatable{.at = {766, 201}, .friction = 0.5F, .bounce = 2.3F},
            Bouncy{.at = {1116, 451}, .rotation = 65, .friction = 1, .counter = 0},
            Fixed{.at = {536, 101}, .rotation = 15, .friction = 1, .bounce = 1},
        },
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
