#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// The basket hangs in mid-air, with two pairs of tubes around it.
const SecondLevel colL13{
    .countdown = {.seconds = 15},
    .launcher = {.at = {-70, 430}, .rotation = -90, .slideTo = {.x = -300}},
    .ball = {.at = {80, 520}, .impulse = {600, 0}},
    .basket = {.at = {490, 220}},
    .stars = {{{780, 580}, {620, 100}, {260, 310}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {1020, 330}, .rotation = -90, .bounce = 0.8F},
            {.slot = 2, .kind = Bounce, .at = {520, 450}, .rotation = 15, .friction = 0.35F, .bounce = 2},
            {.slot = 3, .kind = Fixed, .at = {630, 50}, .rotation = 45, .bounce = 1},
            {.slot = 4, .kind = Bounce, .at = {140, 90}, .rotation = -55},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {250, 670},
             .walls = {{.at = {183, 740}, .length = 150, .rotation = 83},
                       {.at = {290, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {875, 100}, .impulse = {0, 600}}}},
            {.colour = Blue,
             .at = {850, -90},
             .rotation = 180,
             .walls = {{.at = {860, 53}, .rotation = -97, .friction = 0}, {.at = {763, 53}, .rotation = -83}},
             .exits = {{.by = 1, .at = {275, 650}, .impulse = {0, -600}}}},
            {.colour = Yellow,
             .at = {770, 670},
             .walls = {{.at = {703, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {810, 740}, .length = 150, .rotation = 97, .friction = 0}},
             .exits = {{.by = 4, .at = {1025, 650}, .impulse = {0, -600}}}},
            {.colour = Yellow,
             .at = {1000, 670},
             .walls = {{.at = {933, 740}, .length = 150, .rotation = 83},
                       {.at = {1040, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 3, .at = {795, 650}, .impulse = {0, -600}}}},
        },
};

}  // namespace kestrune::second
