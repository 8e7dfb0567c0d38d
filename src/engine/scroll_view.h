#pragma once

#include "engine/node.h"

namespace kestrune {

/// A window onto a larger content, which follows the finger and glides on when it is let go.
/// It scrolls along each axis on which the content is larger than the window.
class ScrollView : public Node {
public:
    ScrollView(Stage& stage, Rect window, Vec2 contentSize);

    /// The group that scrolls. Its origin is the content's top-left corner.
    Node& content() const { return content_; }

private:
    bool drag(const Touch& touch);
    void glide();
    void scrollBy(Vec2 step);

    Node& content_;
    /// The places that the content's origin may take.
    Rect range_;
    std::optional<Vec2> finger_;
    Vec2 draggedThisFrame_;
    Vec2 speed_;  // pixels a frame
};

}  // namespace kestrune
