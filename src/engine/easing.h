#pragma once

namespace kestrune {

enum class Ease { Linear, InOut, ExpoIn, ExpoOut, ElasticOut, BounceIn };

/// The way covered after the fraction `t` of the time. Exactly 0 at the start and 1 at the end.
float eased(Ease ease, float t);

}  // namespace kestrune
