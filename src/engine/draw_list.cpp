/*
 * Collects the sprites of a frame, leaving out what is transparent or clipped away.
 */
#include "engine/draw_list.h"

#include "engine/assets.h"

namespace kestrune {

bool Sprite::solid() const {
    const auto* picture = std::get_if<const Picture*>(&content);
    return picture != nullptr && (*picture)->opaque && tint.alpha >= 1;
}

void DrawList::add(const Sprite::Content& content, Vec2 size, const Brush& brush, Colour tint) {
    tint.alpha *= brush.alpha;
    const Rect covered = brush.transform.bounds(Rect::around({}, size)).intersection(brush.clip);
    if (tint.alpha <= 0 || covered.empty()) return;

    const Sprite sprite{content, size, brush.transform, tint, brush.clip};
    // Everything added so far is hidden now. A slanted sprite does not qualify, as `covered` is
    // only its bounding box and its corners may leave gaps.
    if (sprite.solid() && brush.transform.upright() && covered == kContentArea) sprites_.clear();
    sprites_.push_back(sprite);
}

}  // namespace kestrune
