#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/lifetime.h"

namespace kestrune {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One event of the one touch, in content coordinates.
struct Touch {
    TouchPhase phase;
    Vec2 point;
    Vec2 start;

    bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Delivers the touch to the objects under the finger, front to back, until one has handled it.
class TouchRouter {
public:
    /// No finger lifts exactly where it came down. Beyond this many pixels the touch has moved and is no tap.
    static constexpr float kTapSlop = 12;

    explicit TouchRouter(Node& root) : root_(root) {}

    void deliver(TouchPhase phase, Vec2 point);

    /// Ends a touch under way. The rest of its events are ignored.
    void cancel();

    /// Gives `node` alone the rest of the touch under way, wherever the finger goes.
    void focus(Node& node);

private:
    struct Gesture {
        Vec2 start;
        Vec2 point;
        std::optional<Ref<Node>> focus;
        Ref<Node> tapped;
    };

    void offerUnderFinger(const Touch& touch);
    void offerToFocus(Touch touch);

    Node& root_;
    std::optional<Gesture> gesture_;
};

}  // namespace kestrune
