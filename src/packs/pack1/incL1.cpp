/*
 * Describes a level with a shot straight up, one rotatable piece and four tutorials that follow
 * the player step by step.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// Tutorials 2 to 4 have no time of appearance and wait for a cue. Opening the rotate editor swaps
// 1 for 2, turning swaps 2 for 3, and confirming brings in 4. Number 2 also fades on Confirmed,
// for a player who confirms without turning.
const FirstLevel incL1{
    .launcher = {.at = {412, 775}, .rotation = 180},
    .ball = {.at = {412, 690}, .impulse = {0, -500}},
    .basket = {.at = {1125, 677}, .gravity = 20},
    .stars = {{{550, 279}, {750, 389}, {950, 499}}},
    .objects =
        {
            Rotatable{.at = {381, 151}, .friction = 1, .bounce = 3},
        },
    .tutorials =
        {
            {.number = 1,
             .at = {255, 300},
             .fades = {fadesOut(Cue::RotateEditorOpened)},
             .behindBoard = true},
            {.number = 2,
             .at = {385, 350},
             .appears = std::nullopt,
             .fades = {fadesIn(Cue::RotateEditorOpened, 500ms, 200ms), fadesOut(Cue::Turned),
                       fadesOut(Cue::Confirmed)},
             .behindBoard = true},
            {.number = 3,
             .at = {385, 400},
             .appears = std::nullopt,
             .fades = {fadesIn(Cue::Turned, 200ms, 200ms), fadesOut(Cue::Confirmed)},
             .behindBoard = true},
            {.number = 4,
             .at = {225, 550},
             .appears = std::nullopt,
             .fades = {fadesIn(Cue::Confirmed, 200ms, 200ms)},
             .behindBoard = true},
        },
    .nextLabelSize = 50,
};

}  // namespace kestrune::first
