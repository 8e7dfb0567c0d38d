#pragma once

#include <chrono>
#include <cstdint>

namespace kestrune {

using namespace std::chrono_literals;

/// The game advances in whole frames and never reads the wall clock.
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 30>>;

/// Game time. Its unit divides both a frame and a millisecond, so sums of the two never drift.
using Duration = std::common_type_t<Frames, std::chrono::milliseconds>;

constexpr Duration kFrame = Frames{1};

/// How much of `whole` has passed after `elapsed`, from 0 to 1.
constexpr float fractionOf(Duration elapsed, Duration whole) {
    return elapsed >= whole ? 1 : static_cast<float>(elapsed.count()) / static_cast<float>(whole.count());
}

}  // namespace kestrune
