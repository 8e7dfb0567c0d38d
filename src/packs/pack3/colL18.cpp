#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// Two upright pairs of tubes, and a high basket that pulls hard.
const SecondLevel colL18{
    .countdown = {.seconds = 15},
    .launcher = {.at = {1170, 430}, .rotation = 90, .slideTo = {.x = 1500}},
    .ball = {.at = {1120, 517}, .impulse = {-600, 0}},
    .basket = {.at = {990, 250}, .gravity = 140},
    .stars = {{{510, 580}, {1080, 210}, {260, 580}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {120, 330}, .rotation = -90, .bounce = 0.4F},
            {.slot = 2, .kind = Bounce, .at = {680, 550}, .rotation = 45},
            {.slot = 4, .kind = Bounce, .at = {420, 140}, .rotation = -52.4F},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {250, 670},
             .walls = {{.at = {183, 740}, .length = 150, .rotation = 83},
                       {.at = {290, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {825, 100}, .impulse = {0, 600}}}},
            {.colour = Blue,
             .at = {800, -90},
             .rotation = 180,
             .walls = {{.at = {810, 53}, .rotation = -97, .friction = 0}, {.at = {713, 53}, .rotation = -83}},
             .exits = {{.by = 1, .at = {275, 650}, .impulse = {0, -600}}}},
            {.colour = Yellow,
             .at = {350, -90},
             .rotation = 180,
             .walls = {{.at = {360, 53}, .rotation = -97, .friction = 0},
                       {.at = {263, 53}, .rotation = -83, .friction = 0}},
             .exits = {{.by = 4, .at = {525, 650}, .impulse = {0, -600}}}},
            {.colour = Yellow,
             .at = {500, 670},
             .walls = {{.at = {433, 740}, .length = 150, .rotation = 83},
                       {.at = {540, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 3, .at = {375, 100}, .impulse = {0, 600}}}},
        },
};

}  // namespace kestrune::second
