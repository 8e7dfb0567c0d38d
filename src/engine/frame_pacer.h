#pragma once

#include <algorithm>
#include <chrono>

#include "engine/clock.h"

namespace kestrune {

/// Turns wall-clock time into the number of frames that the loop has to run.
class FramePacer {
public:
    using Instant = std::chrono::steady_clock::time_point;

    /// After a longer stall the game carries on from where it was instead of racing ahead.
    static constexpr int kMostFramesAtOnce = 4;

    /// The first frame is due at `start`.
    explicit FramePacer(Instant start) : start_(start) {}

    /// Takes the frames that have come due by `now`.
    int takeFrames(Instant now) {
        const Frames due = std::chrono::floor<Frames>(now - start_) + Frames{1};
        const auto count = std::clamp<Frames::rep>((due - taken_).count(), 0, kMostFramesAtOnce);
        taken_ = std::max(taken_, due);
        return static_cast<int>(count);
    }

    Instant nextFrame() const { return start_ + std::chrono::ceil<Instant::duration>(taken_); }

private:
    Instant start_;
    Frames taken_{0};
};

}  // namespace kestrune
