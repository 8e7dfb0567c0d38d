#pragma once

#include <gmock/gmock.h>

#include "support/player.h"

namespace kestrune {

/// A point within half a pixel of (x, y).
inline auto Near(float x, float y) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(x, 0.5F)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(y, 0.5F)));
}

/// Something seen with its centre at (x, y).
inline auto At(float x, float y) {
    return testing::Field("centre", &Seen::centre, Near(x, y));
}

}  // namespace kestrune
