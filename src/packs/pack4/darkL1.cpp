#include "packs/pack4/pack4.h"

namespace kestrune::second {

using enum PlatformKind;

/// A phase platform guards the basket.
const SecondLevel darkL1{
    .backdrop = "bg4.png",
    .countdown = {.seconds = 12},
    .launcher = {.at = {-60, 420}, .rotation = -90},
    .ball = {.at = {100, 510}, .impulse = {600, 0}, .fadesIn = false},
    .basket = {.at = {990, 580}},
    .stars = {{{550, 350}, {830, 300}, {1070, 540}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {400, 560}, .bounce = 1.5F, .confirmReach = 25},
            {.slot = 2,
             .kind = Bounce,
             .at = {600, 100},
             .rotation = -20,
             .friction = 1,
             .bounce = 1,
             .confirmReach = 30},
            {.slot = 3, .kind = Phase, .at = {920, 470}, .rotation = -20, .bounce = 2},
        },
    .tutorials = {{.number = 18,
                   .at = {770, 180},
                   .fadedBy = {Use::BouncePlatformTouched, Use::PhasePlatformTouched},
                   .removedBy = Use::PlayTouched}},
};

}  // namespace kestrune::second
