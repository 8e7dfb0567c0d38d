/*
 * A level shot steeply down to the right, with the basket halfway up.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The impulse {300, 800} leans about 20.6 degrees from straight down, which the launcher's -20
// follows.
const FirstLevel incL7{
    .launcher = {.at = {862, 25}, .rotation = -20},
    .ball = {.at = {917, 180}, .impulse = {300, 800}},
    .basket = {.at = {635, 367}, .wallDrop = 13},
    .stars = {{{620, 269}, {400, 379}, {700, 549}}},
    .objects =
        {
            Rotatable{.at = {381, 121}, .friction = 1, .bounce = 3},
            Rotatable{.at = {1106, 601}, .friction = 0, .bounce = 0.8F},
            Fixed{.at = {366, 621}, .rotation = 30, .friction = 1, .bounce = 3},
        },
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
