/*
 * Changes between named scenes. go() and restart() finish any change under way, then change()
 * leaves the current scene, shows the next and poses both. advance() carries the effect on until
 * completeChange() enters the new scene. Discarded scenes wait in dropped_, since one of their own
 * handlers may be running.
 */
#include "engine/scenes.h"

#include <stdexcept>
#include <utility>

namespace kestrune {
namespace {

void setVisible(const Scene& scene, bool visible) {
    scene.view().visible = scene.overlay().visible = visible;
}

}  // namespace

void Scenes::define(std::string name, Builder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

void Scenes::go(std::string_view name, Transition transition) {
    if (!builders_.contains(name)) throw std::invalid_argument("there is no scene " + std::string(name));
    completeChange();
    // Compared after the completion, whose enter() may itself have gone to another scene.
    if (name != currentName_) change(std::string(name), transition);
}

void Scenes::restart() {
    completeChange();
    change(currentName_, {});
}

void Scenes::drop(std::string_view name) {
    const auto cached = cache_.find(name);
    if (cached == cache_.end()) return;
    // The current scene plays on; leaveCurrent() discards it.
    if (cached->second != current_) discard(cached->second);
    cache_.erase(cached);
}

void Scenes::advance() {
    if (change_) {
        const float t = fractionOf(stage_.now() - change_->startedAt, change_->transition.time);
        poseViews(t);
        // The new scene's first step() comes a frame later.
        if (t >= 1) completeChange();
    } else if (current_) {
        current_->step();
    }
}

void Scenes::change(std::string name, Transition transition) {
    std::shared_ptr<Scene> leaving = leaveCurrent();
    show(std::move(name));
    change_ = Change{std::move(leaving), transition, stage_.now()};
    poseViews(0);
    // Without an effect, enter() runs before go() returns.
    if (transition.effect == Effect::None) completeChange();
}

std::shared_ptr<Scene> Scenes::leaveCurrent() {
    if (!current_) return nullptr;
    current_->leave();
    // Not in the cache means that drop() was called while the scene was current.
    if (!cache_.contains(currentName_)) discard(current_);
    return std::exchange(current_, nullptr);
}

void Scenes::show(std::string name) {
    if (!cache_.contains(name)) cache_.emplace(name, builders_.at(name)());
    current_ = cache_.at(name);
    currentName_ = std::move(name);
    // Adopting puts the view in front of the leaving scene, and the overlay in front of both.
    layer_.adopt(current_->view());
    layer_.adopt(current_->overlay());
    // What waits outside the screen must not come into sight when the view slides.
    current_->view().clip = kContentArea;
    setVisible(*current_, true);
}

void Scenes::poseViews(float t) {
    if (change_->leaving) pose(change_->leaving->view(), Role::Leaving, change_->transition.effect, t);
    pose(current_->view(), Role::Arriving, change_->transition.effect, t);
}

void Scenes::completeChange() {
    if (!change_) return;
    poseViews(1);
    // Restarting a cached scene makes it both leaving and current, and hiding it would blank the
    // screen.
    if (change_->leaving && change_->leaving != current_) {
        setVisible(*change_->leaving, false);
        dropped_.push_back(change_->leaving);  // in case this was the last hold on it
    }
    // Cleared first, because enter() may call go(), which would otherwise complete this same
    // change again.
    change_.reset();
    current_->enter();
}

void Scenes::discard(std::shared_ptr<Scene> scene) {
    // Frozen rather than removed, so that it can still be drawn while it leaves.
    scene->view().freeze();
    scene->overlay().freeze();
    dropped_.push_back(std::move(scene));
}

}  // namespace kestrune
