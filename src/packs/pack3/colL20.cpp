#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// Whirls, tubes and a draggable platform to end the pack.
const SecondLevel colL20{
    .countdown = {.seconds = 20, .ticks = 14},
    .launcher = {.at = {-60, 100}, .rotation = -90, .slideTo = {.x = -300}},
    .ball = {.at = {100, 180}, .impulse = {600, 0}},
    .basket = {.at = {790, 580}, .gravity = 140},
    .stars = {{{290, 450}, {980, 400}, {515, 580}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {250, 130}, .friction = 0.1F, .bounce = 1},
            {.slot = 2, .kind = Fixed, .at = {1070, 370}, .rotation = 50, .friction = 1, .bounce = 2.7F},
            {.slot = 4,
             .kind = Draggable,
             .at = {550, 100},
             .rotation = 50,
             .friction = 1,
             .bounce = 0.7F,
             .hitChannel = 17},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {500, 670},
             .walls = {{.at = {433, 740}, .length = 150, .rotation = 83},
                       {.at = {540, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {825, 100}, .impulse = {0, 600}, .passLimit = 3}}},
            {.colour = Blue,
             .at = {800, -90},
             .rotation = 180,
             .walls = {{.at = {810, 53}, .rotation = -97, .friction = 0},
                       {.at = {713, 53}, .rotation = -83, .friction = 0}},
             // The ball appears in the basket, not at that tube.
             .exits = {{.by = 1, .at = {875, 650}, .impulse = {0, -600}}}},
        },
    .whirls = WhirlPairRecord{.entryAt = {200, 550}, .exitAt = {450, 290}},
};

}  // namespace kestrune::second
