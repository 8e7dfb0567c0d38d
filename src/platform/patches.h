#pragma once

#include <vector>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace kestrune {

/// A whole picture, in the coordinates of a patch: about its centre, and one unit across.
constexpr Rect kWholePicture{-0.5F, -0.5F, 0.5F, 0.5F};

/// A part of a picture that is worth drawing.
struct Patch {
    /// In the coordinates of a patch.
    Rect area;
    /// Hides what lies behind it: every pixel of it is opaque, and so are its neighbours, which smooth
    /// scaling blends into its edges.
    bool opaque = false;

    friend constexpr bool operator==(const Patch&, const Patch&) = default;
};

/// Rectangles that do not overlap and together hold all of a picture that is not transparent.
/// Up to five screen-sized layers of scenery lie on one another, and blending their empty parts, or the parts
/// that the layer in front hides, would take most of a frame's time. Smaller pictures are not worth cutting
/// up.
std::vector<Patch> visiblePatches(const SDL_Surface& surface);

}  // namespace kestrune
