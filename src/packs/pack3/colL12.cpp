#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// A grey tube overhead, to pair with the red or the green one.
const SecondLevel colL12{
    .countdown = {.seconds = 20},
    .launcher = {.at = {920, -90}, .slideTo = {.y = -300}},
    .ball = {.at = {945, 100}, .impulse = {0, 600}},
    .basket = {.at = {860, 580}},
    .stars = {{{433, 580}, {940, 530}, {250, 380}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {400, 140}, .bounce = 0.8F},
            {.slot = 2, .kind = Bounce, .at = {870, 350}, .rotation = -25},
            {.slot = 4, .kind = Bounce, .at = {100, 380}, .rotation = 85},
        },
    .tubes =
        {
            {.colour = Red,
             .at = {420, 670},
             .walls = {{.at = {353, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {460, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 3, .at = {745, 100}, .impulse = {0, 600}}}},
            {.colour = Green,
             .at = {-40, 120},
             .rotation = 90,
             .walls = {{.at = {-62, 191}, .rotation = 173}, {.at = {-62, 289}, .rotation = 187}},
             .exits = {{.by = 3, .at = {745, 100}, .impulse = {0, 600}}}},
            {.colour = Grey,
             .at = {720, -90},
             .rotation = 180,
             .walls = {{.at = {730, 53}, .rotation = -97, .friction = 0},
                       {.at = {633, 53}, .rotation = -83, .friction = 0}},
             .exits = {{.by = 2, .at = {100, 202}, .impulse = {600, 0}},
                       {.by = 1, .at = {445, 650}, .impulse = {0, -600}}},
             .paint = TubePaint{.at = {750, 80},
                                .choices = {{.colour = Green, .slideTo = {670, 50}},
                                            {.colour = Red, .slideTo = {670, 150}}},
                                .hideAt = {.y = -300}}},
        },
};

}  // namespace kestrune::second
