#include "engine/draw_list.h"

#include "engine/assets.h"

namespace kestrune {

void DrawList::add(const Sprite::Content& content, Vec2 size, const Brush& brush, Colour tint) {
    tint.alpha *= brush.alpha;
    const Rect covered = brush.transform.bounds(Rect::around({}, size)).intersection(brush.clip);
    if (tint.alpha <= 0 || covered.empty()) return;

    const auto* picture = std::get_if<const Picture*>(&content);
    const bool solid = picture != nullptr && (*picture)->opaque && tint.alpha >= 1;
    if (solid && brush.transform.upright() && covered == kContentArea) sprites_.clear();
    sprites_.push_back({content, size, brush.transform, tint, brush.clip});
}

}  // namespace kestrune
