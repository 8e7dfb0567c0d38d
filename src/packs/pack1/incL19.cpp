/*
 * Describes a level shot downwards, with a sliding ring gate among rotatable, fixed and bouncy
 * pieces.
 */
#include "packs/pack1/pack1.h"

namespace kestrune::first {

// The gate's rims and sensor are board positions, not offsets, so they must move along with it:
// the rims at y 368 and 505 lie on either side of its 436. Tutorial 10 fades when either editor
// opens and goes at once on Confirmed.
const FirstLevel incL19{
    .launcher = {.at = {362, 25}},
    .ball = {.at = {362, 190}, .impulse = {0, 500}},
    .basket = {.at = {605, 677}},
    .stars = {{{670, 149}, {520, 559}, {950, 449}}},
    .objects =
        {
            RingGate{.style = GateStyle::Slide,
                     .at = {775, 436},
                     .rotation = 90,
                     .rims = {{{772, 368}, {780, 505}}},
                     .sensor = {797, 442}},
            Rotatable{.at = {316, 351}, .friction = 1, .bounce = 3},
            Fixed{.at = {116, 451}, .rotation = 110, .friction = 1, .bounce = 3},
            Bouncy{.at = {666, 71}, .friction = 1, .counter = 1},
            Bouncy{.at = {1116, 451}, .rotation = -70, .friction = 1, .counter = 2},
        },
    .tutorials = {{.number = 10,
                   .at = {550, 250},
                   .appears = 700ms,
                   .fades = {fadesOut(Cue::RotateEditorOpened), fadesOut(Cue::BounceEditorOpened),
                             goesAtOnce(Cue::Confirmed)}}},
    .pauseMenuFrom = Side::Below,
};

}  // namespace kestrune::first
