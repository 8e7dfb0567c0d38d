#include "engine/touch.h"

#include <vector>

#include "engine/node.h"

namespace kestrune {
namespace {

/// Collects the objects at `point` (in the coordinates of the node's parent) that listen, front-most first.
void collectListeners(Node& node, Vec2 point, std::vector<Ref<Node>>& found) {
    if (!node.visible || node.alpha <= 0) return;
    const Vec2 local = node.transform().unapply(point);
    if (node.clip && !node.clip->contains(local)) return;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collectListeners(**child, local, found);
    }
    if ((node.onTouch || node.onTap) && node.bounds().contains(local)) found.emplace_back(node);
}

/// Calls a copy, so that a handler may replace itself.
template <class Handler, class... Arguments>
auto call(Handler handler, const Arguments&... arguments) {
    return handler(arguments...);
}

}  // namespace

void TouchRouter::deliver(TouchPhase phase, Vec2 point) {
    if (phase == TouchPhase::Began) {
        cancel();
        gesture_ = Gesture{.start = point};
    }
    if (!gesture_) return;
    gesture_->point = point;
    if (length(point - gesture_->start) > kTapSlop) gesture_->tapped = {};

    const Touch touch{phase, point, gesture_->start};
    const Ref<Node> tapped = gesture_->tapped;
    if (gesture_->focus) {
        offerToFocus(touch);
    } else {
        offerUnderFinger(touch);
    }
    if (touch.over()) gesture_.reset();
    if (phase == TouchPhase::Ended && tapped && tapped->shown() && tapped->onTap) call(tapped->onTap);
}

void TouchRouter::cancel() {
    if (gesture_) deliver(TouchPhase::Cancelled, gesture_->point);
}

void TouchRouter::focus(Node& node) {
    if (gesture_) gesture_->focus = node;
}

void TouchRouter::offerUnderFinger(const Touch& touch) {
    std::vector<Ref<Node>> listeners;
    collectListeners(root_, touch.point, listeners);
    for (const Ref<Node>& node : listeners) {
        if (!node) continue;
        // A button in front of a tappable object keeps the tap from it, by ending this loop.
        if (touch.phase == TouchPhase::Began && node->onTap && !gesture_->tapped) gesture_->tapped = node;
        if (node->onTouch && call(node->onTouch, touch)) return;
    }
}

void TouchRouter::offerToFocus(Touch touch) {
    const Ref<Node> node = *gesture_->focus;
    if (!node || !node->onTouch) return;
    if (!node->shown()) {
        touch.phase = TouchPhase::Cancelled;
        gesture_.reset();
    }
    call(node->onTouch, touch);
}

}  // namespace kestrune
