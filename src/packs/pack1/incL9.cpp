/*
 * Describes a level shot downwards, with a rotatable and a bouncy piece and a tutorial for the
 * bounce editor.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// Opening the bounce editor swaps tutorial 7 for 8, which stays until Confirmed. Opening the
// rotate editor fades 7 as well but does not bring in 8.
const FirstLevel incL9{
    .launcher = {.at = {362, 25}, .frontDrop = 15},
    .ball = {.at = {367, 190}, .impulse = {0, 600}},
    .basket = {.at = {1125, 677}, .wallDrop = 13},
    .stars = {{{780, 299}, {950, 439}, {1080, 569}}},
    .objects =
        {
            Rotatable{.at = {616, 151}, .friction = 0.01F, .bounce = 3},
            Bouncy{.at = {336, 601},
                   .rotation = 30,
                   .friction = 1,
                   .counter = 3,
                   .editor = {.right = {132, 56}}},
        },
    .tutorials =
        {
            {.number = 7,
             .at = {400, 400},
             .fades = {fadesOut(Cue::RotateEditorOpened), fadesOut(Cue::BounceEditorOpened)}},
            {.number = 8,
             .at = {520, 400},
             .appears = std::nullopt,
             .fades = {showsAndFadesIn(Cue::BounceEditorOpened, 500ms), goesAtOnce(Cue::Confirmed)}},
        },
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
