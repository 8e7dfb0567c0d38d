/*
 * Lays out a level shot upwards, with the basket far to the right and five pieces on the way.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// At the right, a rotatable piece (y 301), the third star (469), a fixed piece (571) and the
// basket (677) stand nearly in one column.
const FirstLevel incL18{
    .launcher = {.at = {382, 775}, .rotation = 180, .frontDrop = 15},
    .ball = {.at = {377, 690}, .impulse = {0, -500}},
    .basket = {.at = {1125, 677}},
    .stars = {{{530, 619}, {750, 339}, {1080, 469}}},
    .objects =
        {
            Draggable{.at = {886, 701}, .rotation = -25, .friction = 1, .bounce = 2},
            Rotatable{.at = {346, 121}, .friction = 0, .bounce = 3},
            Fixed{.at = {566, 701}, .rotation = -20, .friction = 0, .bounce = 4},
            Rotatable{.at = {1131, 301}, .rotation = 90, .friction = 1, .bounce = 3},
            Fixed{.at = {1126, 571}, .rotation = -15, .friction = 1, .bounce = 2},
        },
};

}  // namespace kestrune::first
