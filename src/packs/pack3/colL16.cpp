#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// A tube that slides down the left edge, and three platforms to set.
const SecondLevel colL16{
    .countdown = {.seconds = 20, .ticks = 17},
    .launcher = {.at = {800, -90}, .slideTo = {.y = -300}},
    .ball = {.at = {825, 100}, .impulse = {0, 600}},
    .basket = {.at = {240, 580}, .floorOffset = -20, .finishGravity = 60},
    .stars = {{{690, 430}, {960, 480}, {220, 120}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {450, 80}, .friction = 1, .bounce = 2},
            {.slot = 2, .kind = Bounce, .at = {710, 550}, .rotation = 45},
            {.slot = 3, .kind = Rotatable, .at = {480, 400}, .bounce = 0.5F, .confirmReach = 23},
        },
    .tubes =
        {
            {.colour = Violet,
             .at = {-40, 50},
             .rotation = 90,
             .walls = {{.at = {-2, 118}, .length = 150, .rotation = 173, .friction = 0},
                       {.at = {-2, 222}, .length = 150, .rotation = 187, .friction = 0}},
             .exits = {{.by = 2, .at = {1080, 485}, .impulse = {-600, 0}}},
             .slide = TubeSlide{.step = {0, 100},
                                .mostSteps = 3,
                                .stepArrow = {.offset = {70, 80}, .rotation = -180},
                                .backArrow = {.offset = {-20, 80}},
                                .confirmOffset = {130, -40}}},
            {.colour = Violet,
             .at = {1170, 400},
             .rotation = -90,
             .walls = {{.at = {1110, 570}, .rotation = 173, .friction = 0},
                       {.at = {1110, 470}, .rotation = 187, .friction = 0}},
             .exits = {{.by = 1, .at = {100, 135}, .impulse = {600, 0}}}},
        },
};

}  // namespace kestrune::second
