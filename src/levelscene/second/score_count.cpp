/*
 * Shows a four-digit score and counts the leftover seconds into it. countIn drops the time label
 * in, showClock adds its reading and starts a timer, and each tick of countOneSecond moves one
 * second into the score and rolls the digits that change. The last tick hides the clock and passes
 * the score on.
 */
#include "levelscene/second/score_count.h"

#include "engine/image.h"

namespace kestrune::second {
namespace {

constexpr int kPointsPerStar = 1000;
constexpr int kPointsPerSecond = 400;

constexpr auto kLabelDrop = 500ms;
constexpr auto kClockFade = 200ms;
constexpr auto kCountPeriod = 500ms;
/// Each half of a roll. Two digits take four of them, and so are done before the next second is counted.
constexpr auto kRollTime = 100ms;

constexpr Vec2 kFirstDigitAt{550, 270};
constexpr Vec2 kDigitPitch{35, 0};
// Indexed by Digit, so both must keep the same order.
constexpr std::array kDigitValues{1000, 100, 10, 1};

std::string clockReading(int seconds) {
    return (seconds < 10 ? "0:0" : "0:") + std::to_string(seconds);
}

}  // namespace

ScoreCount::ScoreCount(Stage& stage, int stars) : Node(stage), score_(stars * kPointsPerStar) {
    for (const Digit digit : {Thousands, Hundreds, Tens, Units}) addDigit(digit);
}

void ScoreCount::countIn(int seconds, Language language, std::function<void(int)> onDone) {
    if (seconds == 0) {
        onDone(score_);
        return;
    }
    seconds_ = seconds;
    onDone_ = std::move(onDone);
    addImage(clock_, localizedImage("tm", language), topLeft({530, 20}))
        .tweenFrom({.y = -50, .time = kLabelDrop, .onDone = [this] { showClock(); }});
}

void ScoreCount::showClock() {
    reading_ = &addText(clock_, clockReading(seconds_), systemFont(40), topLeft({585, 70}));
    reading_->tweenFrom({.alpha = 0, .time = kClockFade});
    every(
        kCountPeriod, [this] { countOneSecond(); }, seconds_);
}

void ScoreCount::countOneSecond() {
    score_ += kPointsPerSecond;
    reading_->show(clockReading(--seconds_));
    // A second adds 400, so the tens and units never change.
    roll(Hundreds);
    if (seconds_ > 0) return;
    clock_.visible = false;
    onDone_(score_);
}

void ScoreCount::addDigit(Digit digit) {
    // For 3200 the hundreds come from 3200 / 100 = 32, and 32 % 10 = 2.
    digits_[digit] = &addText(*this, std::to_string(score_ / kDigitValues[digit] % 10), systemFont(65),
                              topLeft(kFirstDigitAt + kDigitPitch * static_cast<float>(digit)));
}

/// The old digit drops out and the new one drops in. A carry rolls the thousands after the hundreds.
void ScoreCount::roll(Digit digit) {
    const auto carry = [this, digit] {
        // Right after adding 400, a remainder below 400 means that a thousand was crossed: 2800
        // becomes 3200 with remainder 200 and carries, while 2400 becomes 2800 and does not.
        if (digit == Hundreds && score_ % kDigitValues[Thousands] < kPointsPerSecond) roll(Thousands);
    };
    digits_[digit]->tweenTo({.y = 330, .alpha = 0, .time = kRollTime, .onDone = [this, digit, carry] {
                                 digits_[digit]->remove();
                                 addDigit(digit);
                                 digits_[digit]->tweenFrom({.y = 240, .time = kRollTime, .onDone = carry});
                             }});
}

}  // namespace kestrune::second
