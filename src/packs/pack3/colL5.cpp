#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// The first draggable platform, among two pairs of tubes.
const SecondLevel colL5{
    .countdown = {.seconds = 14},
    .launcher = {.at = {230, 670}, .rotation = 180, .slideTo = {.y = 1100}},
    .ball = {.at = {250, 650}, .impulse = {0, -600}},
    .basket = {.at = {990, 580}},
    .stars = {{{290, 430}, {850, 270}, {820, 180}}},
    .platforms =
        {
            {.slot = 1,
             .kind = Rotatable,
             .at = {1000, 170},
             .friction = 0.1F,
             .bounce = 1,
             .rightButtonReach = {28, 30}},
            {.slot = 2, .kind = Bounce, .at = {140, 360}, .rotation = 140, .friction = 1},
            {.slot = 4,
             .kind = Draggable,
             .at = {760, 620},
             .rotation = 50,
             .friction = 1,
             .bounce = 2,
             .hitChannel = 17},
        },
    .tubes =
        {
            {.colour = Yellow,
             .at = {450, 670},
             .walls = {{.at = {383, 740}, .length = 150, .rotation = 83},
                       {.at = {490, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {80, 180}, .impulse = {800, 0}}}},
            {.colour = Yellow,
             .at = {-50, 100},
             .rotation = 90,
             .walls = {{.at = {-62, 171}, .rotation = 173}, {.at = {-62, 269}, .rotation = 187}},
             .exits = {{.by = 1, .at = {475, 650}, .impulse = {0, -600}}}},
            {.colour = Green,
             .at = {650, 670},
             .walls = {{.at = {583, 740}, .length = 150, .rotation = 83},
                       {.at = {690, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 4, .at = {835, 100}, .impulse = {0, 600}}}},
            {.colour = Green,
             .at = {810, -80},
             .rotation = 180,
             .walls = {{.at = {820, 63}, .rotation = -97}, {.at = {723, 63}, .rotation = -83}},
             .exits = {{.by = 3, .at = {675, 670}, .impulse = {0, -600}}}},
        },
};

}  // namespace kestrune::second
