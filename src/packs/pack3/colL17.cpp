#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// Nothing to turn: one platform to drag and one bounce to set.
const SecondLevel colL17{
    .countdown = {.seconds = 16, .ticks = 14},
    .launcher = {.at = {300, -90}, .slideTo = {.y = -300}},
    .ball = {.at = {325, 100}, .impulse = {0, 600}},
    .basket = {.at = {840, 580}},
    .stars = {{{460, 580}, {910, 160}, {650, 90}}},
    .platforms =
        {
            {.slot = 1, .kind = Fixed, .at = {870, 470}, .rotation = -30, .bounce = 3},
            {.slot = 2, .kind = Bounce, .at = {290, 350}, .rotation = 140, .friction = 1, .bounce = 2},
            {.slot = 3, .kind = Fixed, .at = {460, 290}, .rotation = 45, .bounce = 1.2F, .hitChannel = 18},
            {.slot = 4,
             .kind = Draggable,
             .at = {620, 230},
             .rotation = -40,
             .friction = 1,
             .bounce = 1,
             .hitChannel = 17},
        },
    .tubes =
        {
            {.colour = Yellow,
             .at = {450, 670},
             .walls = {{.at = {383, 740}, .length = 150, .rotation = 83},
                       {.at = {490, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {100, 240}, .impulse = {600, 0}}}},
            {.colour = Yellow,
             .at = {-50, 150},
             .rotation = 90,
             .walls = {{.at = {-62, 221}, .rotation = 173, .friction = 0},
                       {.at = {-62, 319}, .rotation = 187, .friction = 0}},
             .exits = {{.by = 1, .at = {475, 650}, .impulse = {0, -600}}}},
            {.colour = Green,
             .at = {-50, 300},
             .rotation = 90,
             .walls = {{.at = {-62, 371}, .rotation = 173}, {.at = {-62, 469}, .rotation = 187}},
             .exits = {{.by = 4, .at = {920, 100}, .impulse = {0, 600}}}},
            {.colour = Green,
             .at = {900, -90},
             .rotation = 180,
             .walls = {{.at = {910, 53}, .rotation = -97}, {.at = {813, 53}, .rotation = -83}},
             .exits = {{.by = 3, .at = {100, 390}, .impulse = {600, 0}}}},
        },
};

}  // namespace kestrune::second
