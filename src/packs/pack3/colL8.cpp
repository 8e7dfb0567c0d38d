#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// Five mouths: a blue pair, and a grey tube to pair with the red or the green one.
const SecondLevel colL8{
    .countdown = {.seconds = 20},
    .launcher = {.at = {-50, 90}, .rotation = -90, .slideTo = {.x = -300}},
    .ball = {.at = {80, 175}, .impulse = {600, 0}},
    .basket = {.at = {200, 580}, .floorOffset = -20},
    .stars = {{{675, 580}, {910, 440}, {140, 400}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {380, 140}, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {900, 500}, .rotation = -30},
            {.slot = 3, .kind = Fixed, .at = {360, 450}, .rotation = -45, .friction = 1, .bounce = 1.2F},
            {.slot = 4, .kind = Rotatable, .at = {570, 370}, .bounce = 1},
        },
    .tubes =
        {
            {.colour = Red,
             .at = {670, 670},
             .walls = {{.at = {603, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {710, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 5, .at = {100, 410}, .impulse = {600, 0}}}},
            {.colour = Blue,
             .at = {920, -90},
             .rotation = 180,
             .walls = {{.at = {930, 53}, .rotation = -97}, {.at = {833, 53}, .rotation = -83}},
             .exits = {{.by = 3, .at = {275, 120}, .impulse = {0, 600}}}},
            {.colour = Blue,
             .at = {250, -90},
             .rotation = 180,
             .walls = {{.at = {260, 53}, .rotation = -97}, {.at = {163, 53}, .rotation = -83}},
             .exits = {{.by = 2, .at = {945, 120}, .impulse = {0, 600}}}},
            {.colour = Green,
             .at = {600, -90},
             .rotation = 180,
             .walls = {{.at = {610, 53}, .rotation = -97}, {.at = {513, 53}, .rotation = -83}},
             .exits = {{.by = 5, .at = {100, 410}, .impulse = {600, 0}}}},
            {.colour = Grey,
             .at = {-50, 330},
             .rotation = 90,
             .walls = {{.at = {-62, 401}, .rotation = 173}, {.at = {-62, 499}, .rotation = 187}},
             .exits = {{.by = 4, .at = {625, 120}, .impulse = {0, 600}},
                       {.by = 1, .at = {695, 690}, .impulse = {0, -600}}},
             .paint = TubePaint{.at = {70, 380},
                                .choices = {{.colour = Green, .slideTo = {50, 335}},
                                            {.colour = Red, .slideTo = {150, 335}}},
                                .hideAt = {.x = -300}}},
        },
};

}  // namespace kestrune::second
