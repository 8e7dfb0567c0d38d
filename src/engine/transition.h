#pragma once

#include "engine/clock.h"

namespace kestrune {

class Node;

/// A slide is named for the direction in which the screens move.
enum class Effect { None, CrossFade, SlideLeft, SlideRight, SlideUp, SlideDown, FlipFade };

struct Transition {
    Effect effect = Effect::None;
    Duration time{};

    friend bool operator==(const Transition&, const Transition&) = default;
};

enum class Role { Leaving, Arriving };

/// Sets a scene's view as `effect` has it after the fraction `t` of its time.
void pose(Node& view, Role role, Effect effect, float t);

}  // namespace kestrune
