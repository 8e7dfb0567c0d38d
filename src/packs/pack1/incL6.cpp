/*
 * A level shot to the left with the basket above the start.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The ball starts at x 1087 and the basket is at 1085, so the shot has to come back. The third
// star lies almost on its first line, y 674 against 665.
const FirstLevel incL6{
    .launcher = {.at = {1242, 665}, .rotation = 90},
    .ball = {.at = {1087, 665}, .impulse = {-600, 0}},
    .basket = {.at = {1085, 447}, .wallDrop = 13},
    .stars = {{{600, 249}, {950, 249}, {775, 674}}},
    .objects =
        {
            Rotatable{.at = {886, 131}, .friction = 0, .bounce = 0.5F},
            Rotatable{.at = {416, 201}, .friction = 0, .bounce = 2.3F},
            Fixed{.at = {366, 711}, .rotation = 45, .friction = 0, .bounce = 1},
        },
};

}  // namespace kestrune::first
