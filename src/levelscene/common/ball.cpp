#include "levelscene/common/ball.h"

#include <utility>

#include "engine/stage.h"

namespace kestrune {
namespace {

constexpr float kRadius = 37;

// The launch takes pause and replay away, so a ball that neither finishes nor leaves would lock the game.
constexpr auto kLongestRest = 3s;
/// Twice as long as the slowest known win.
constexpr auto kLongestFlight = 30s;
/// A resting ball may still tremble by this many pixels.
constexpr float kRestingRadius = 2;

}  // namespace

Ball::Ball(Node& field, Physics& physics, float rightBound, Events events)
    : field_(field), physics_(physics), bounds_{-300, -300, rightBound, 1300}, events_(std::move(events)) {}

Image& Ball::release(Place place, Vec2 impulse) {
    Image& image = addImage(field_, "ball.png", place);
    physics_.addBody(
        image, {.kind = BodyKind::Bullet, .outline = Circle{kRadius}, .friction = 0.3F, .bounce = 0.3F});
    physics_.applyImpulse(image, impulse);
    image_ = image;
    restingPlace_ = image.position;
    restingSince_ = field_.stage().now();
    if (!launched()) {
        launchedAt_ = field_.stage().now();
        field_.every(kFrame, [this] { test(); });
    }
    return image;
}

Image& Ball::takeAway() {
    return *std::exchange(image_, {});
}

void Ball::test() {
    if (inPlay() && !bounds_.contains(image_->position)) {
        events_.outOfBounds();
    } else if (isStuck()) {
        events_.stuck();
    }
}

bool Ball::isStuck() {
    const Duration now = field_.stage().now();
    if (inPlay() && length(image_->position - restingPlace_) > kRestingRadius) {
        restingPlace_ = image_->position;
        restingSince_ = now;
    }
    return now - *launchedAt_ >= kLongestFlight || (inPlay() && now - restingSince_ >= kLongestRest);
}

}  // namespace kestrune
