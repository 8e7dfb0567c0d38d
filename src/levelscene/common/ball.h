#pragma once

#include <functional>

#include "engine/image.h"
#include "engine/physics.h"

namespace kestrune {

/// The ball of an attempt, across every teleport that replaces its picture, and the test of whether it is
/// lost.
class Ball {
public:
    static constexpr float kUsualRightBound = 1500;

    /// Both are called once a frame for as long as they hold.
    struct Events {
        /// The ball's centre is outside the play field.
        std::function<void()> outOfBounds;
        /// The ball has lain still, or been under way, for so long that it will never finish.
        std::function<void()> stuck;
    };

    /// Each ball is made in front of everything in `field`.
    Ball(Node& field, Physics& physics, float rightBound, Events events);
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;

    /// Makes the ball and throws it: at the launch, and at the end of each transit.
    Image& release(Place place, Vec2 impulse);

    /// Takes the ball out of play until the next release(), and hands its picture over to be faded and
    /// removed. It keeps its body until then. Call it only while inPlay().
    Image& takeAway();

    bool launched() const { return launchedAt_.has_value(); }
    /// Launched, and not in a transit.
    bool inPlay() const { return static_cast<bool>(image_); }

private:
    void test();
    bool isStuck();

    Node& field_;
    Physics& physics_;
    Rect bounds_;
    Events events_;
    Ref<Image> image_;
    std::optional<Duration> launchedAt_;
    /// Where and when the ball was last seen to move.
    Vec2 restingPlace_;
    Duration restingSince_{};
};

}  // namespace kestrune
