#pragma once

#include <functional>

#include "engine/text.h"
#include "shell/state/progress.h"

namespace kestrune::first {

/// Shows what an attempt has earned and stores it, then offers replay and next.
class FinishScreen {
public:
    struct Setup {
        LevelId level;
        int stars = 0;
        int secondsLeft = 0;
        int nextLabelSize = 0;
        std::function<void()> replay;
        std::function<void()> next;
    };

    FinishScreen(Node& view, Progress& progress, Setup setup);
    FinishScreen(const FinishScreen&) = delete;
    FinishScreen& operator=(const FinishScreen&) = delete;

private:
    void addStars();
    /// Turns one of the seconds left into points.
    void countSecond();
    void endCount();

    Node& view_;
    Progress& progress_;
    const Setup setup_;
    int secondsToCount_;
    int score_;
    Text* timeValue_ = nullptr;
    Text* scoreValue_ = nullptr;
};

}  // namespace kestrune::first
