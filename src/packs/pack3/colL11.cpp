#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// The first sliding tube, which climbs the right edge.
const SecondLevel colL11{
    .countdown = {.seconds = 17},
    .launcher = {.at = {280, -70}, .slideTo = {.y = -400}},
    .ball = {.at = {305, 100}, .impulse = {0, 600}},
    .basket = {.at = {690, 580}, .floorOffset = -20, .finishGravity = 60},
    .stars = {{{650, 480}, {960, 180}, {200, 380}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {680, 120}, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {280, 430}, .rotation = 130},
            {.slot = 3, .kind = Fixed, .at = {485, 445}, .rotation = 90, .friction = 1, .bounce = 0.8F},
        },
    .tubes =
        {
            {.colour = Violet,
             .at = {1200, 500},
             .rotation = -90,
             .walls = {{.at = {1140, 670}, .length = 150, .rotation = 173, .friction = 0},
                       {.at = {1140, 570}, .length = 150, .rotation = 187}},
             .exits = {{.by = 2, .at = {100, 390}, .impulse = {600, 0}}},
             .slide = TubeSlide{.step = {0, -100},
                                .mostSteps = 4,
                                .stepArrow = {.offset = {-160, 90}},
                                .backArrow = {.offset = {-60, 90}, .rotation = 180},
                                .confirmOffset = {-215, -30}}},
            {.colour = Violet,
             .at = {-50, 300},
             .rotation = 90,
             .walls = {{.at = {-62, 371}, .rotation = 173}, {.at = {-62, 469}, .rotation = 187}},
             .exits = {{.by = 1, .at = {1100, 590}, .impulse = {-650, 0}}}},
        },
    .tutorials = {{.number = 17, .at = {700, 330}, .fadedBy = {Use::TubeEditorOpened}}},
};

}  // namespace kestrune::second
