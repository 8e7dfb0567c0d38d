#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// A tube that slides along the floor.
const SecondLevel colL14{
    .countdown = {.seconds = 17},
    .launcher = {.at = {-60, 150}, .rotation = -90, .slideTo = {.x = -300}},
    .ball = {.at = {100, 235}, .impulse = {600, 0}},
    .basket = {.at = {240, 580}, .floorOffset = -20, .finishGravity = 60},
    .stars = {{{580, 210}, {960, 480}, {220, 400}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {720, 200}, .bounce = 2},
            {.slot = 2, .kind = Bounce, .at = {70, 420}, .rotation = 75},
            {.slot = 3,
             .kind = Rotatable,
             .at = {1000, 250},
             .rotation = 90,
             .bounce = 0.8F,
             .confirmReach = 23},
        },
    .tubes =
        {
            {.colour = Violet,
             .at = {1050, 670},
             .walls = {{.at = {980, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {1090, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {335, 100}, .impulse = {0, 600}}},
             .slide = TubeSlide{.step = {-110, 0},
                                .mostSteps = 4,
                                .stepArrow = {.offset = {70, -80}, .rotation = -90},
                                .backArrow = {.offset = {70, -170}, .rotation = 90},
                                .confirmOffset = {-35, -210}}},
            {.colour = Violet,
             .at = {310, -90},
             .rotation = 180,
             .walls = {{.at = {320, 53}, .rotation = -97}, {.at = {223, 53}, .rotation = -83}},
             // The ball appears above that tube, and flies sideways.
             .exits = {{.by = 1, .at = {1100, 590}, .impulse = {-650, 0}}}},
        },
};

}  // namespace kestrune::second
