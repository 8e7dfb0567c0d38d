/*
 * Collects opaque rectangles and tests new ones against them.
 */
#include "platform/occlusion.h"

#include <algorithm>

namespace kestrune {

bool Occlusion::hides(const Rect& area) const {
    // Each hidden rectangle is tried alone: two that cover `area` only together do not count. An
    // empty area is always hidden.
    return area.empty() || std::ranges::any_of(hidden_, [&](const Rect& hidden) {
               return hidden.left <= area.left && hidden.top <= area.top && area.right <= hidden.right &&
                      area.bottom <= hidden.bottom;
           });
}

void Occlusion::cover(const Rect& area) {
    if (!area.empty() && !hides(area)) hidden_.push_back(area);
}

}  // namespace kestrune
