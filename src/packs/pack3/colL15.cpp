#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// The first pair of whirls.
const SecondLevel colL15{
    .countdown = {.seconds = 14},
    .launcher = {.at = {-60, 100}, .rotation = -90, .slideTo = {.x = -300}},
    .ball = {.at = {100, 180}, .impulse = {600, 0}},
    .basket = {.at = {520, 580}},
    .stars = {{{250, 330}, {980, 190}, {610, 500}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {360, 130}, .friction = 0.1F, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {850, 360}, .rotation = 50, .friction = 1},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {850, 670},
             .walls = {{.at = {783, 740}, .length = 150, .rotation = 83},
                       {.at = {890, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {1050, 185}, .impulse = {-1000, 0}, .passLimit = 3}}},
            {.colour = Blue,
             .at = {1150, 100},
             .rotation = -90,
             .walls = {{.at = {1090, 270}, .rotation = 173, .friction = 0},
                       {.at = {1090, 170}, .rotation = 187, .friction = 0}},
             .exits = {{.by = 1, .at = {875, 650}, .impulse = {0, -600}}}},
        },
    .whirls = WhirlPairRecord{.entryAt = {50, 400}, .exitAt = {650, 102}},
};

}  // namespace kestrune::second
