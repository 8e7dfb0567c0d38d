#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// Two bounce platforms, and a tube that shoots the ball across the board.
const SecondLevel colL9{
    .countdown = {.seconds = 14},
    .launcher = {.at = {900, -60}, .slideTo = {.y = -300}},
    .ball = {.at = {930, 150}, .impulse = {0, 600}},
    .basket = {.at = {50, 400}},
    .stars = {{{620, 290}, {990, 290}, {310, 290}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {520, 550}, .friction = 1, .bounce = 2},
            {.slot = 2, .kind = Bounce, .at = {650, 270}, .rotation = 105, .bounce = 1},
            {.slot = 3, .kind = Bounce, .at = {220, 200}, .rotation = -15, .bounce = 1},
            {.slot = 4, .kind = Fixed, .at = {900, 550}, .rotation = -20, .friction = 1, .bounce = 2},
        },
    .tubes =
        {
            {.colour = Green,
             .at = {1150, 200},
             .rotation = -90,
             .walls = {{.at = {1090, 370}, .rotation = 173, .friction = 0},
                       {.at = {1090, 270}, .rotation = 187}},
             .exits = {{.by = 2, .at = {545, 100}, .impulse = {0, 600}}}},
            {.colour = Green,
             .at = {520, -80},
             .rotation = 180,
             .walls = {{.at = {530, 63}, .rotation = -97}, {.at = {433, 63}, .rotation = -83}},
             .exits = {{.by = 1, .at = {1050, 290}, .impulse = {-2500, -100}}}},
        },
};

}  // namespace kestrune::second
