/*
 * Gives the data for a level shot down from the top edge through a board with a slanted swinging
 * gate.
 */
#include "packs/pack2/pack2.h"

namespace kestrune::first {

// The gate's rimRotation is its rotation plus 90: -135 + 90 = -45. Keep the two in step when
// turning it, and move the rim points too.
const FirstLevel eurL3{
    .launcher = {.at = {332, 25}},
    .ball = {.at = {327, 190}, .impulse = {0, 500}},
    .basket = {.at = {655, 677}},
    .stars = {{{650, 219}, {650, 549}, {800, 344}}},
    .objects =
        {
            RingGate{.style = GateStyle::Swing,
                     .at = {505, 316},
                     .rotation = -135,
                     .rims = {{{455, 277}, {553, 365}}},
                     .rimRotation = -45,
                     .sensor = {517, 317}},
            Rotatable{.at = {286, 501}, .friction = 1, .bounce = 1},
            Rotatable{.at = {986, 501}, .friction = 0, .bounce = 1},
            Bouncy{.at = {646, 131}, .friction = 1, .counter = 0},
        },
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
