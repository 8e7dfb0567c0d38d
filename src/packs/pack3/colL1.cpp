#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// A one-way pair of tubes that carries the ball once.
const SecondLevel colL1{
    .countdown = {.seconds = 13},
    .launcher = {.at = {500, 670}, .rotation = 180, .slideTo = {.y = 1100}},
    .ball = {.at = {520, 650}, .impulse = {0, -600}},
    .basket = {.at = {990, 580}},
    .stars = {{{350, 270}, {850, 290}, {1070, 500}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {480, 70}, .friction = 0.1F, .bounce = 1},
            {.slot = 2, .kind = Rotatable, .at = {50, 380}, .rotation = 90, .friction = 1, .bounce = 1.2F},
            {.slot = 3, .kind = Fixed, .at = {680, 250}, .rotation = 120, .friction = 1, .bounce = 2},
        },
    .tubes =
        {
            {.colour = Blue,
             .at = {350, 670},
             .intake = Intake::Big,
             .service = Service::UntilFirstExit,
             .walls = {{.at = {283, 740}, .length = 150, .rotation = 83},
                       {.at = {390, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {1100, 290}, .impulse = {-600, 0}}}},
            {.colour = Blue,
             .at = {1150, 200},
             .rotation = -90,
             .intake = Intake::None,
             .service = Service::FromFirstExit,
             .walls = {{.at = {1090, 370}, .rotation = 173}, {.at = {1090, 270}, .rotation = 187}}},
        },
};

}  // namespace kestrune::second
