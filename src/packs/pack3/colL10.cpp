#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// A draggable platform to lead the ball through both tubes in the floor.
const SecondLevel colL10{
    .countdown = {.seconds = 17},
    .launcher = {.at = {300, -80}, .slideTo = {.y = -300}},
    .ball = {.at = {325, 130}, .impulse = {0, 600}},
    .basket = {.at = {880, 580}},
    .stars = {{{460, 580}, {950, 510}, {655, 580}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {170, 350}, .rotation = 90, .bounce = 0.7F},
            {.slot = 2, .kind = Fixed, .at = {1070, 440}, .rotation = 60, .friction = 0.1F, .bounce = 1},
            {.slot = 4,
             .kind = Draggable,
             .at = {600, 50},
             .rotation = 50,
             .friction = 1,
             .bounce = 1,
             .hitChannel = 17},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {450, 670},
             .walls = {{.at = {383, 740}, .length = 150, .rotation = 83},
                       {.at = {490, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {80, 450}, .impulse = {800, 0}}}},
            {.colour = Blue,
             .at = {-50, 370},
             .rotation = 90,
             .walls = {{.at = {-62, 441}, .rotation = 173}, {.at = {-62, 539}, .rotation = 187}},
             .exits = {{.by = 1, .at = {475, 650}, .impulse = {0, -600}}}},
            {.colour = Green,
             .at = {650, 670},
             .walls = {{.at = {583, 740}, .length = 150, .rotation = 83},
                       {.at = {690, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 4, .at = {945, 100}, .impulse = {0, 600}}}},
            {.colour = Green,
             .at = {920, -80},
             .rotation = 180,
             .walls = {{.at = {930, 63}, .rotation = -97}, {.at = {833, 63}, .rotation = -83}},
             .exits = {{.by = 3, .at = {675, 670}, .impulse = {0, -600}}}},
        },
};

}  // namespace kestrune::second
