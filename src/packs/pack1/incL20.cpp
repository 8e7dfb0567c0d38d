/*
 * A level shot to the right, with a pair of whirls, a rotatable and a fixed piece.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The whirls throw with 500 whichever way is picked. The tutorials do not depend on each other: 11
// fades when the rotate editor opens, 12 when the direction editor does.
const FirstLevel incL20{
    .launcher = {.at = {12, 555}, .rotation = -90},
    .ball = {.at = {177, 560}, .impulse = {500, 0}},
    .basket = {.at = {1125, 677}},
    .stars = {{{450, 179}, {530, 499}, {1120, 439}}},
    .objects =
        {
            Whirls{.entry = {625, 125},
                   .exit = {1125, 305},
                   .impulses = {.up = 500, .left = 500, .right = 500, .down = 500}},
            Rotatable{.at = {176, 301}, .friction = 1, .bounce = 1},
            Fixed{.at = {666, 581}, .rotation = -55, .friction = 1, .bounce = 3},
        },
    .tutorials =
        {
            {.number = 11, .at = {570, 310}, .fades = {fadesOut(Cue::RotateEditorOpened)}},
            {.number = 12, .at = {780, 410}, .fades = {fadesOut(Cue::DirectionEditorOpened)}},
        },
};

}  // namespace kestrune::first
