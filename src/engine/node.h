#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/lifetime.h"
#include "engine/timers.h"
#include "engine/touch.h"
#include "engine/tweens.h"

namespace kestrune {

class DrawList;
class Stage;
struct Brush;

/// An object of the display tree. A plain Node is a group; its children are drawn in order, later in front.
///
/// A parent owns its children, and an object owns its tweens, timers, body and handlers. remove() silences
/// all of these at once but frees nothing until the frame ends, so a handler may remove its own object. Keep
/// a Ref, not a reference, to an object that may be removed before its holder.
class Node {
public:
    explicit Node(Stage& stage) : stage_(stage) {}
    virtual ~Node() = default;

    /// The centre, in the parent's coordinates.
    Vec2 position;
    /// Degrees clockwise about the centre.
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    bool visible = true;
    /// Nothing outside this rectangle, in the object's own coordinates, is drawn or touched.
    std::optional<Rect> clip;

    /// Gets each event of a touch over the object. Returns true to keep it from the objects behind.
    std::function<bool(const Touch&)> onTouch;
    /// Called after a touch that began on the object and ended without moving.
    std::function<void()> onTap;

    /// Makes a child in front of the others.
    template <class T = Node, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(stage_, std::forward<Arguments>(arguments)...);
        T& added = *child;
        attach(std::move(child));
        return added;
    }

    /// Moves `other` here from its parent, in front of the other children. Its own position is kept.
    void adopt(Node& other);
    void toFront();
    void toBack();
    void remove();
    /// Silences the object and its children as remove() does, but leaves them on the screen as they stand.
    void freeze();

    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Lifetime::Watch watch() const { return lifetime_.watch(); }
    Stage& stage() const { return stage_; }

    /// Before scaling and turning. A group has none.
    Vec2 size() const { return size_; }
    Rect bounds() const { return Rect::around({}, size_); }
    void placeAt(Place place) { position = place.centreFor(size_); }
    /// From the object's coordinates to its parent's.
    Transform transform() const { return Transform::of(position, rotation, scale); }
    /// From the object's coordinates to the content area's.
    Transform contentTransform() const;
    /// Neither the object nor a group around it is hidden or fully transparent.
    bool shown() const;

    /// Takes the rest of the touch under way, wherever the finger goes.
    void takeTouchFocus();

    TweenHandle tweenTo(Tween target);
    /// Jumps to the given values and returns to the present ones.
    TweenHandle tweenFrom(Tween origin);
    TweenHandle tweenBy(Tween offset);

    Timer after(Duration delay, std::function<void()> action);
    Timer every(Duration period, std::function<void()> action, int repeats = kForever);

    void draw(DrawList& list, const Brush& outer) const;

protected:
    void setSize(Vec2 size) { size_ = size; }

private:
    /// Draws the object itself, behind its children.
    virtual void paint(DrawList& /*list*/, const Brush& /*brush*/) const {}

    void attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();

    Stage& stage_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 size_;
    Lifetime lifetime_;
};

}  // namespace kestrune
