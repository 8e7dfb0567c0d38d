#pragma once

#include <vector>

#include "engine/geometry.h"

namespace kestrune {

/// What the opaque parts of the pictures in front already hide, in window pixels. A frame is looked at from
/// the front back first, so that scenery covered by other scenery is not drawn at all.
class Occlusion {
public:
    void clear() { hidden_.clear(); }
    /// Whether something in front covers all of `area`.
    bool hides(const Rect& area) const;
    /// `area` is opaque and in front of whatever is asked about from now on.
    void cover(const Rect& area);

private:
    std::vector<Rect> hidden_;
};

}  // namespace kestrune
