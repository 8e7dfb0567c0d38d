#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// Two pairs of tubes, and two platforms to turn.
const SecondLevel colL3{
    .countdown = {.seconds = 15},
    .launcher = {.at = {-70, 300}, .rotation = -90, .slideTo = {.x = -300}},
    .ball = {.at = {100, 385}, .impulse = {600, 0}},
    .basket = {.at = {860, 580}},
    .stars = {{{670, 550}, {930, 180}, {970, 290}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {560, 280}, .rotation = -90, .bounce = 1},
            {.slot = 2, .kind = Rotatable, .at = {300, 430}, .rotation = -90, .friction = 1, .bounce = 1},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {650, 670},
             .walls = {{.at = {583, 740}, .length = 150, .rotation = 83},
                       {.at = {690, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {320, 100}, .impulse = {0, 600}}}},
            {.colour = Blue,
             .at = {300, -80},
             .rotation = 180,
             .walls = {{.at = {310, 63}, .rotation = -97}, {.at = {213, 63}, .rotation = -83}},
             .exits = {{.by = 1, .at = {675, 650}, .impulse = {0, -600}}}},
            {.colour = Yellow,
             .at = {1150, 200},
             .rotation = -90,
             .walls = {{.at = {1090, 370}, .rotation = 173}, {.at = {1090, 270}, .rotation = 187}},
             .exits = {{.by = 4, .at = {940, 100}, .impulse = {0, 600}}}},
            {.colour = Yellow,
             .at = {920, -80},
             .rotation = 180,
             .walls = {{.at = {930, 63}, .rotation = -97}, {.at = {833, 63}, .rotation = -83}},
             .exits = {{.by = 3, .at = {1050, 285}, .impulse = {-600, 0}}}},
        },
};

}  // namespace kestrune::second
