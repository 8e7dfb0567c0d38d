#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// A shot from the right, and a pair of tubes from the floor to the left edge.
const SecondLevel colL4{
    .countdown = {.seconds = 16},
    .launcher = {.at = {1150, 100}, .rotation = 90, .slideTo = {.x = 1600}},
    .ball = {.at = {1100, 185}, .impulse = {-600, 0}},
    .basket = {.at = {220, 580}, .floorOffset = -20},
    .stars = {{{787, 570}, {980, 410}, {310, 500}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {600, 150}, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {1000, 410}, .rotation = 90},
            {.slot = 3, .kind = Fixed, .at = {360, 220}, .rotation = 50, .bounce = 1},
        },
    .tubes =
        {
            {.colour = Green,
             .at = {780, 670},
             .walls = {{.at = {713, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {820, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {100, 290}, .impulse = {600, 0}}}},
            {.colour = Green,
             .at = {-50, 200},
             .rotation = 90,
             .walls = {{.at = {-62, 271}, .rotation = 173}, {.at = {-62, 369}, .rotation = 187}},
             .exits = {{.by = 1, .at = {805, 650}, .impulse = {0, -600}}}},
        },
};

}  // namespace kestrune::second
