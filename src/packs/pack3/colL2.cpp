#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// The first bounce platform. The tube in the floor wakes only when the ball has come out of it.
const SecondLevel colL2{
    .countdown = {.seconds = 14},
    .launcher = {.at = {650, -80}, .slideTo = {.y = -300}},
    .ball = {.at = {680, 100}, .impulse = {0, 600}},
    .basket = {.at = {20, 400}},
    .stars = {{{130, 320}, {980, 290}, {360, 500}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {330, 200}, .friction = 0.1F, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {550, 350}, .rotation = 60, .friction = 1},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {350, 670},
             .intake = Intake::Big,
             .service = Service::FromFirstExit,
             .walls = {{.at = {283, 740}, .length = 150, .rotation = 83},
                       {.at = {390, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {1100, 290}, .impulse = {-600, 0}, .passLimit = 3}}},
            {.colour = Blue,
             .at = {1150, 200},
             .rotation = -90,
             .intake = Intake::Big,
             .walls = {{.at = {1090, 370}, .rotation = 173}, {.at = {1090, 270}, .rotation = 187}},
             .exits = {{.by = 1, .at = {375, 650}, .impulse = {0, -600}}}},
        },
};

}  // namespace kestrune::second
