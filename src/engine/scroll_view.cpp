#include "engine/scroll_view.h"

namespace kestrune {
namespace {

/// The share of its speed that a glide keeps each frame: a flick dies away in about a second.
constexpr float kGlideRetention = 0.88F;
/// Pixels a frame below which a glide would only blur the content.
constexpr float kRestingSpeed = 0.5F;

}  // namespace

ScrollView::ScrollView(Stage& stage, Rect window, Vec2 contentSize) : Node(stage), content_(add()) {
    setSize(window.size());
    position = window.centre();
    clip = bounds();

    const Vec2 corner{bounds().left, bounds().top};
    const Vec2 excess = contentSize - size();
    range_ = {corner.x - std::max(excess.x, 0.0F), corner.y - std::max(excess.y, 0.0F), corner.x, corner.y};
    content_.position = corner;

    onTouch = [this](const Touch& touch) { return drag(touch); };
    every(kFrame, [this] { glide(); });
}

bool ScrollView::drag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        takeTouchFocus();
        finger_ = touch.point;
        speed_ = draggedThisFrame_ = {};
    }
    if (!finger_) return false;
    const Vec2 step = touch.point - *finger_;
    scrollBy(step);
    draggedThisFrame_ = draggedThisFrame_ + step;
    finger_ = touch.over() ? std::nullopt : std::optional(touch.point);
    return true;
}

void ScrollView::glide() {
    if (finger_) {
        // Averaged, because a finger does not report evenly in every frame.
        speed_ = (speed_ + draggedThisFrame_) / 2;
        draggedThisFrame_ = {};
    } else if (length(speed_) > kRestingSpeed) {
        scrollBy(speed_);
        speed_ = speed_ * kGlideRetention;
    }
}

void ScrollView::scrollBy(Vec2 step) {
    const Vec2 wanted = content_.position + step;
    content_.position = {std::clamp(wanted.x, range_.left, range_.right),
                         std::clamp(wanted.y, range_.top, range_.bottom)};
}

}  // namespace kestrune
