#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/lifetime.h"

namespace kestrune {

/// The repeat count of a timer that ticks for as long as its owner lives.
constexpr int kForever = 0;

/// Runs the timers of a stage. A timer ticks at most once a frame and otherwise keeps its average period.
class Timers {
    struct Running;

public:
    /// May be kept or dropped: the timer belongs to its owner. Calls on an ended timer do nothing.
    class Handle {
    public:
        Handle() = default;
        void pause();
        void resume();
        void cancel();

    private:
        friend class Timers;
        explicit Handle(std::weak_ptr<Running> running) : running_(std::move(running)) {}
        std::weak_ptr<Running> running_;
    };

    Handle start(Lifetime::Watch owner, Duration period, int repeats, std::function<void()> onTick,
                 Duration now);
    void advance(Duration now);

private:
    std::vector<std::shared_ptr<Running>> running_;
};

using Timer = Timers::Handle;

}  // namespace kestrune
