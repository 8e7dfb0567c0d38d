#pragma once

#include <vector>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace kestrune {

/// A whole picture, in the coordinates of a patch: about its centre, and one unit across.
constexpr Rect kWholePicture{-0.5F, -0.5F, 0.5F, 0.5F};

/// Rectangles that do not overlap and together hold all of a picture that is not transparent.
/// Up to five screen-sized layers of scenery lie on one another, and blending their empty parts would take
/// most of a frame's time. Smaller pictures are not worth cutting up.
std::vector<Rect> visiblePatches(const SDL_Surface& surface);

}  // namespace kestrune
