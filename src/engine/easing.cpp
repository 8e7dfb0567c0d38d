#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

/// A fall and three rebounds, each half as long as the one before, all under one gravity.
float bounceOut(float t) {
    constexpr float kLengthInFalls = 2.75F;
    const float time = t * kLengthInFalls;
    if (time < 1) return time * time;
    float start = 1;
    float reach = 0.5F;
    while (time > start + 2 * reach && start + 2 * reach < kLengthInFalls) {
        start += 2 * reach;
        reach /= 2;
    }
    const float fromApex = time - start - reach;
    return 1 - reach * reach + fromApex * fromApex;
}

float elasticOut(float t) {
    constexpr float kSwing = 0.3F;  // of the whole time
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / kSwing);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::ExpoIn: return std::exp2(10 * (t - 1));
        case Ease::ExpoOut: return 1 - std::exp2(-10 * t);
        case Ease::ElasticOut: return elasticOut(t);
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace kestrune
