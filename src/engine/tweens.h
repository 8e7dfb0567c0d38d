#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/easing.h"

namespace kestrune {

class Node;

/// A gradual change of the properties that are given. x and y name the object's centre.
struct Tween {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> rotation;
    std::optional<float> scale;
    std::optional<float> alpha;
    Duration time{};
    Duration delay{};
    Ease ease = Ease::Linear;
    std::function<void()> onDone;
};

/// Runs the tweens of a stage. A tween that starts takes its properties over from all that were asked for
/// before it on the same object, so the latest request decides; the earlier ones still call onDone in time.
class Tweens {
    struct Running;

public:
    /// What the values of a Tween are: the end, the start (the end being the present), or an offset.
    enum class Mode { To, From, By };

    /// May be kept or dropped: the tween belongs to its object.
    class Handle {
    public:
        Handle() = default;
        /// Leaves the object as it is now. onDone is not called.
        void cancel();

    private:
        friend class Tweens;
        explicit Handle(std::weak_ptr<Running> running) : running_(std::move(running)) {}
        std::weak_ptr<Running> running_;
    };

    Handle start(Node& node, Mode mode, Tween tween, Duration now);
    void advance(Duration now);

private:
    void begin(Running& running);

    std::vector<std::shared_ptr<Running>> running_;
};

using TweenHandle = Tweens::Handle;

}  // namespace kestrune
