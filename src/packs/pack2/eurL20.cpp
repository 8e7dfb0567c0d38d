/*
 * Builds the level that links two tubes, one in the floor and one at the right edge, and shows a
 * tutorial that goes away on either of two cues.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// Each pair of tube walls leans 7 degrees either way from the tube's axis: 83 and 97 around 90,
// 173 and 187 around 180. The exit has its own ball position and impulse, so moving or turning
// that tube means changing .ball as well.
const FirstLevel eurL20{
    .launcher = {.at = {2, 325}, .rotation = -90},
    .ball = {.at = {137, 330}, .impulse = {600, 0}},
    .basket = {.at = {1125, 677}},
    .stars = {{{420, 549}, {900, 339}, {1120, 549}}},
    .objects =
        {
            Tubes{.entry = {.at = {412, 795},
                            .walls = {{{.at = {358, 745}, .rotation = 83, .length = 150},
                                       {.at = {465, 745}, .rotation = 97, .length = 150}}}},
                  .exit = {.at = {1212, 325},
                           .rotation = -90,
                           .walls = {{{.at = {1190, 375}, .rotation = 173, .length = 200},
                                      {.at = {1190, 275}, .rotation = 187, .length = 200}}}},
                  .ball = {.at = {1100, 290}, .impulse = {-600, 0}},
                  .transit = 2000ms},
            Rotatable{.at = {466, 301}, .friction = 0.1F, .bounce = 1},
            Fixed{.at = {796, 301}, .rotation = 120, .friction = 1, .bounce = 2},
        },
    .tutorials = {{.number = 13,
                   .at = {470, 530},
                   .fades = {fadesOut(Cue::RotateEditorOpened, 500ms), goesAtOnce(Cue::Confirmed)}}},
    .rightBound = 1600,
    .mainMenuHidesPackLayer = true,
};

}  // namespace kestrune::first
