/*
 * A level shot down to the right, with two rotatable pieces.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The launcher's rotation follows the impulse: 0 goes with down and -90 with right, and {500, 420}
// works out at about -50, close to the -48 here.
const FirstLevel incL2{
    .launcher = {.at = {22, 205}, .rotation = -48},
    .ball = {.at = {152, 320}, .impulse = {500, 420}},
    .basket = {.at = {1125, 677}},
    .stars = {{{480, 449}, {900, 329}, {1020, 469}}},
    .objects =
        {
            Rotatable{.at = {381, 601}, .friction = 1, .bounce = 3},
            Rotatable{.at = {751, 151}, .friction = 0, .bounce = 3},
        },
    .tutorials = {{.number = 5, .at = {600, 330}, .fades = {fadesOut(Cue::RotateEditorOpened)}}},
    .nextLabelSize = 50,
    .mainMenuTicks = true,
};

}  // namespace kestrune::first
