/*
 * A level shot up to the right, with one rotatable piece and two fixed ones.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// Rotation 235 lies between up (180) and right (270). The impulse {620, -400} works out at about
// 237, so the two should change together.
const FirstLevel incL4{
    .launcher = {.at = {22, 550}, .rotation = 235},
    .ball = {.at = {157, 455}, .impulse = {620, -400}},
    .basket = {.at = {1075, 677}},
    .stars = {{{630, 319}, {750, 479}, {950, 409}}},
    .objects =
        {
            Rotatable{.at = {516, 601}, .friction = 1, .bounce = 2},
            Fixed{.at = {716, 101}, .rotation = 220, .friction = 0, .bounce = 0.7F},
            Fixed{.at = {1116, 281}, .rotation = 210, .friction = 1, .bounce = 1},
        },
    .tutorials = {{.number = 6, .at = {350, 250}, .fades = {fadesOut(Cue::RotateEditorOpened)}}},
    .nextLabelSize = 50,
};

}  // namespace kestrune::first
