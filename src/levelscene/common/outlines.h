#pragma once

#include <array>

#include "engine/physics.h"

namespace kestrune {

// In pixels about the centre of the picture.
constexpr std::array<Vec2, 8> kPlatformOutline{
    {{-83, 30}, {-105, 0}, {-96, -22}, {-76, -33}, {83, -33}, {96, -22}, {105, 0}, {83, 30}}};
constexpr std::array<Vec2, 5> kStarOutline{{{0, -30}, {30, -5}, {15, 30}, {-15, 30}, {-30, -5}}};

/// Degrees a frame by which stars and whirls turn.
constexpr float kSpinStep = 5;
/// Degrees by which a press of a rotate button turns a platform.
constexpr float kRotateStep = 10;

inline BodySetup platformBody(float friction, float bounce, ContactHandler onContact) {
    return {.outline = kPlatformOutline,
            .friction = friction,
            .bounce = bounce,
            .onContact = std::move(onContact)};
}

inline BodySetup starBody(ContactHandler onContact) {
    return {
        .kind = BodyKind::Sensor, .outline = kStarOutline, .friction = 1, .onContact = std::move(onContact)};
}

}  // namespace kestrune
