#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// Whirls and a sliding tube on one board.
const SecondLevel colL19{
    .countdown = {.seconds = 20, .ticks = 17},
    .launcher = {.at = {370, -100}, .slideTo = {.y = -300}},
    .ball = {.at = {395, 100}, .impulse = {0, 600}},
    .basket = {.at = {370, 580}, .floorOffset = -20, .finishGravity = 60},
    .stars = {{{790, 140}, {590, 470}, {990, 580}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {900, 250}, .rotation = 90, .friction = 1, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {270, 250}, .rotation = 45},
            {.slot = 3, .kind = Fixed, .at = {600, 420}, .rotation = 60, .bounce = 1},
        },
    .tubes =
        {
            {.colour = Violet,
             .at = {-40, 50},
             .rotation = 90,
             .walls = {{.at = {-2, 118}, .length = 150, .rotation = 173, .friction = 0},
                       {.at = {-2, 222}, .length = 150, .rotation = 187, .friction = 0}},
             // The ball appears 100 px above that tube's mouth.
             .exits = {{.by = 2, .at = {1080, 485}, .impulse = {-600, 0}}},
             .slide = TubeSlide{.step = {0, 100},
                                .mostSteps = 3,
                                .stepArrow = {.offset = {70, 80}, .rotation = -180},
                                .backArrow = {.offset = {-20, 80}},
                                .confirmOffset = {130, -40}}},
            {.colour = Violet,
             .at = {1170, 500},
             .rotation = -90,
             .walls = {{.at = {1110, 670}, .rotation = 173, .friction = 0},
                       {.at = {1110, 570}, .rotation = 187, .friction = 0}},
             .exits = {{.by = 1, .at = {100, 135}, .impulse = {600, 0}}}},
        },
    .whirls = WhirlPairRecord{.entryAt = {600, 0}, .entryRadius = 40, .exitAt = {750, 500}},
};

}  // namespace kestrune::second
