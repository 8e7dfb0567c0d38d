/*
 * Lays out a level shot to the right, with one rotatable, one fixed and one bouncy piece.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The ball starts level with the launcher and 187 - 22 = 165 to its right. The bouncy piece sets
// only the right offset of its editor.
const FirstLevel incL10{
    .launcher = {.at = {22, 175}, .rotation = -90},
    .ball = {.at = {187, 175}, .impulse = {500, 0}},
    .basket = {.at = {715, 677}, .wallDrop = 13},
    .stars = {{{550, 179}, {430, 469}, {780, 459}}},
    .objects =
        {
            Rotatable{.at = {816, 131}, .friction = 1, .bounce = 3},
            Fixed{.at = {916, 401}, .rotation = 60, .friction = 1, .bounce = 1.1F},
            Bouncy{.at = {336, 551},
                   .rotation = 60,
                   .friction = 0,
                   .counter = 0,
                   .editor = {.right = {132, 56}}},
        },
};

}  // namespace kestrune::first
