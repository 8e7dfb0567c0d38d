#pragma once

#include "engine/node.h"

namespace kestrune {

/// The seconds that are left for the time bonus. Nothing happens when they run out.
class Countdown {
public:
    Countdown() = default;
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    /// Counts down from `seconds`, `ticks` times, for as long as `owner` lives.
    void start(Node& owner, int seconds, int ticks) {
        secondsLeft_ = seconds;
        timer_ = owner.every(
            1s, [this] { secondsLeft_ = std::max(secondsLeft_ - 1, 0); }, ticks);
    }

    /// Keeps what is left: the finish.
    void stop() { timer_.cancel(); }
    /// Gives up what is left: the price of a pause.
    void forfeit() { secondsLeft_ = 0; }

    int secondsLeft() const { return secondsLeft_; }

private:
    int secondsLeft_ = 0;
    Timer timer_;
};

}  // namespace kestrune
