#include "packs/pack3/pack3.h"

namespace kestrune::second {

using enum PlatformKind;
using enum TubeColour;

/// The first grey tubes. They only let the ball out, and cannot both have the same colour.
const SecondLevel colL6{
    .countdown = {.seconds = 20},
    .launcher = {.at = {1150, 200}, .rotation = 90, .slideTo = {.x = 1600}},
    .ball = {.at = {1100, 285}, .impulse = {-600, 0}},
    .basket = {.at = {220, 580}, .floorOffset = -20},
    .stars = {{{810, 570}, {670, 570}, {160, 450}}},
    .platforms =
        {
            {.slot = 1, .kind = Rotatable, .at = {700, 250}, .bounce = 1},
            {.slot = 2, .kind = Bounce, .at = {360, 240}, .rotation = 60},
            {.slot = 3, .kind = Fixed, .at = {0, 470}, .rotation = 75, .bounce = 1},
        },
    .tubes =
        {
            {.colour = Grey,
             .at = {650, -80},
             .rotation = 180,
             .walls = {{.at = {660, 63}, .rotation = -97, .friction = 0}, {.at = {563, 63}, .rotation = -83}},
             .paint = TubePaint{.at = {670, 50},
                                .choices = {{.colour = Blue, .slideTo = {580, 50}},
                                            {.colour = Red, .slideTo = {580, 140}}},
                                .hideAt = {.y = -300},
                                .refusalMarkAt = Vec2{675, 130}}},
            {.colour = Grey,
             .at = {-50, 200},
             .rotation = 90,
             .walls = {{.at = {-62, 271}, .rotation = 173}, {.at = {-62, 369}, .rotation = 187}},
             .paint = TubePaint{.at = {70, 250},
                                .choices = {{.colour = Blue, .slideTo = {50, 200}},
                                            {.colour = Red, .slideTo = {150, 200}}},
                                .hideAt = {.x = -300},
                                .refusalMarkAt = Vec2{100, 285}}},
            {.colour = Blue,
             .at = {800, 670},
             .walls = {{.at = {733, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {840, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {100, 290}, .impulse = {600, 0}},
                       {.by = 1, .at = {675, 150}, .impulse = {0, 600}}}},
            {.colour = Red,
             .at = {650, 670},
             .walls = {{.at = {583, 740}, .length = 150, .rotation = 83, .friction = 0},
                       {.at = {690, 740}, .length = 150, .rotation = 97}},
             .exits = {{.by = 2, .at = {100, 290}, .impulse = {600, 0}},
                       {.by = 1, .at = {675, 150}, .impulse = {0, 600}, .passLimit = 2}}},
        },
    .tutorials = {{.number = 14,
                   .at = {150, 60},
                   .rotation = -10,
                   .fade = 200ms,
                   .fadedBy = {Use::ColourChoiceOpened, Use::PlatformEditorOpened}},
                  {.number = 15,
                   .at = {65, 10},
                   .rotation = -10,
                   .fade = 200ms,
                   .shownBy = Use::ColourChoiceOpened,
                   .fadedBy = {Use::ColourPressed, Use::PlatformEditorOpened, Use::PlatformEditorClosed}},
                  {.number = 16,
                   .at = {600, 330},
                   .rotation = -10,
                   .fade = 200ms,
                   .shownBy = Use::ColourChoiceOpened,
                   .fadedBy = {Use::ColourPressed, Use::PlatformEditorOpened, Use::PlatformEditorClosed}}},
};

}  // namespace kestrune::second
