#pragma once

#include <array>

#include "engine/text.h"
#include "shell/state/language.h"

namespace kestrune::second {

/// The score on the finish screen, and the seconds of the time bonus running into it.
class ScoreCount : public Node {
public:
    ScoreCount(Stage& stage, int stars);

    /// Turns `seconds` into points, one at a time, and then tells the score: at once if there are none.
    void countIn(int seconds, Language language, std::function<void(int score)> onDone);

private:
    /// The places of the digits, from the left.
    enum Digit { Thousands, Hundreds, Tens, Units, Digits };

    void showClock();
    void countOneSecond();
    void addDigit(Digit digit);
    void roll(Digit digit);

    int score_;
    int seconds_ = 0;
    std::function<void(int)> onDone_;
    std::array<Text*, Digits> digits_{};
    /// The time label and its reading.
    Node& clock_ = add();
    Text* reading_ = nullptr;
};

}  // namespace kestrune::second
