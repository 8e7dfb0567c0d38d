/*
 * Sets up a level shot upwards that has one piece of each kind: draggable, rotatable, fixed and
 * bouncy.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// Tutorial 9 fades on any of three cues, one for each piece the player can change, so it goes
// whichever is tried first.
const FirstLevel incL12{
    .launcher = {.at = {262, 775}, .rotation = 180},
    .ball = {.at = {257, 710}, .impulse = {0, -500}},
    .basket = {.at = {785, 677}, .wallDrop = 13},
    .stars = {{{370, 279}, {550, 389}, {850, 309}}},
    .objects =
        {
            Draggable{.at = {1116, 701}, .rotation = 30, .friction = 1, .bounce = 1},
            Rotatable{.at = {206, 351}, .friction = 0, .bounce = 1},
            Fixed{.at = {536, 71}, .friction = 1, .bounce = 3},
            Bouncy{.at = {506, 501}, .rotation = 45, .friction = 1, .counter = 1},
        },
    .tutorials = {{.number = 9,
                   .at = {950, 500},
                   .fades = {fadesOut(Cue::RotateEditorOpened), fadesOut(Cue::BounceEditorOpened),
                             fadesOut(Cue::DragBegun, 500ms)}}},
};

}  // namespace kestrune::first
