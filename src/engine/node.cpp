/*
 * Keeps the display tree in order and draws it. Ownership moves through attach() and detach(), on
 * which adopting, reordering and removing are built. draw() passes transform, alpha and clip down
 * from parent to child, while contentTransform() and shown() climb from a node to the root.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/stage.h"

namespace kestrune {

void Node::attach(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A child that joins a silenced parent is silenced too, as freeze() has already passed over
    // the others.
    if (!lifetime_.alive()) child->freeze();
    children_.push_back(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out before the erase, which would otherwise delete this very object.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent_ = nullptr;
    return self;
}

void Node::adopt(Node& other) {
    if (other.parent_ != nullptr) attach(other.detach());
}

void Node::toFront() {
    if (parent_ != nullptr) parent_->adopt(*this);
}

void Node::toBack() {
    if (parent_ == nullptr) return;
    toFront();
    auto& siblings = parent_->children_;
    // The object is last after toFront(), so one turn brings it first: a, b, c becomes c, a, b.
    std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
}

void Node::remove() {
    freeze();
    // The stage takes ownership, so the object outlives this call. One without a parent is only
    // frozen.
    if (parent_ != nullptr) stage_.freeLater(detach());
}

void Node::freeze() {
    lifetime_.end();
    for (const auto& child : children_) child->freeze();
}

Transform Node::contentTransform() const {
    return parent_ != nullptr ? parent_->contentTransform() * transform() : transform();
}

bool Node::shown() const {
    return visible && alpha > 0 && (parent_ == nullptr || parent_->shown());
}

void Node::takeTouchFocus() {
    stage_.touches().focus(*this);
}

TweenHandle Node::tweenTo(Tween target) {
    return stage_.tweens_.start(*this, Tweens::Mode::To, std::move(target), stage_.now());
}

TweenHandle Node::tweenFrom(Tween origin) {
    return stage_.tweens_.start(*this, Tweens::Mode::From, std::move(origin), stage_.now());
}

TweenHandle Node::tweenBy(Tween offset) {
    return stage_.tweens_.start(*this, Tweens::Mode::By, std::move(offset), stage_.now());
}

Timer Node::after(Duration delay, std::function<void()> action) {
    // A single delay is a period that runs once.
    return every(delay, std::move(action), 1);
}

Timer Node::every(Duration period, std::function<void()> action, int repeats) {
    return stage_.timers_.start(watch(), period, repeats, std::move(action), stage_.now());
}

void Node::draw(DrawList& list, const Brush& outer) const {
    if (!visible || alpha <= 0) return;
    // An elastic curve overshoots, but nothing is more than opaque.
    Brush brush{outer.transform * transform(), outer.alpha * std::min(alpha, 1.0F), outer.clip};
    // Children inherit the narrowed clip, so they can never draw outside a group's clip.
    if (clip) brush.clip = brush.clip.intersection(brush.transform.bounds(*clip));
    paint(list, brush);
    for (const auto& child : children_) child->draw(list, brush);
}

}  // namespace kestrune
