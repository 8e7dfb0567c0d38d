/*
 * Runs callbacks on the stage clock, in one pass over the list each frame. A timer has ended when
 * its owner watch is no longer alive, be it through cancel(), the last tick or the end of the
 * owner. The close of the pass then drops it from the list.
 */
#include "engine/timers.h"

namespace kestrune {

struct Timers::Running {
    Lifetime::Watch owner;  // let go once the timer has ended, by whatever cause
    Duration period;
    Duration dueAt;
    int ticksLeft;
    std::function<void()> onTick;
    bool paused = false;
};

void Timers::Handle::pause() {
    if (const auto running = running_.lock()) running->paused = true;
}

void Timers::Handle::resume() {
    if (const auto running = running_.lock()) running->paused = false;
}

void Timers::Handle::cancel() {
    if (const auto running = running_.lock()) running->owner = {};
}

Timers::Handle Timers::start(Lifetime::Watch owner, Duration period, int repeats,
                             std::function<void()> onTick, Duration now) {
    period = std::max(period, kFrame);
    running_.push_back(std::make_shared<Running>(
        Running{std::move(owner), period, now + period, repeats, std::move(onTick)}));
    return Handle(running_.back());
}

void Timers::advance(Duration now) {
    // By index, because a tick may start further timers.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& timer = *running_[i];
        // The due time moves along with the clock, so the wait that was left at the pause is still
        // left on resume.
        if (timer.paused) timer.dueAt += kFrame;
        if (!timer.owner.alive() || now < timer.dueAt) continue;
        // Counted from the due time and not from `now`: a period of 1.5 frames ticks on frames 2,
        // 3, 5 and 6.
        timer.dueAt += timer.period;
        if (timer.ticksLeft != kForever && --timer.ticksLeft == 0) timer.owner = {};
        timer.onTick();
    }
    std::erase_if(running_, [](const auto& timer) { return !timer->owner.alive(); });
}

}  // namespace kestrune
