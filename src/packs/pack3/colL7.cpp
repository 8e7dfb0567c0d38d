#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// The board that wins by itself, for the player who dares to leave it alone.
const SecondLevel colL7{
    .countdown = {.seconds = 17},
    .launcher = {.at = {1170, 300}, .rotation = 90, .slideTo = {.x = 1600}},
    .ball = {.at = {1100, 385}, .impulse = {-600, 0}},
    .basket = {.at = {500, 580}, .floorOffset = -20},
    .stars = {{{420, 300}, {590, 250}, {210, 580}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {550, 70}, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {760, 430}, .rotation = 30},
            {.slot = 3, .kind = Fixed, .at = {100, 130}, .rotation = -45, .friction = 1, .bounce = 2.5F},
            {.slot = 4, .kind = Rotatable, .at = {350, 400}, .bounce = 1},
        },
    .tubes =
        {
            {.colour = Red,
             .at = {200, 670},
             .walls = {{.at = {133, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {240, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {945, 120}, .impulse = {0, 600}}}},
            {.colour = Red,
             .at = {920, -80},
             .rotation = 180,
             .walls = {{.at = {930, 63}, .rotation = -97}, {.at = {833, 63}, .rotation = -83}},
             .exits = {{.by = 1, .at = {225, 690}, .impulse = {0, -600}}}},
        },
    .noEditBonus = true,
};

}  // namespace kestrune::second
