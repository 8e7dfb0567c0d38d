/*
 * Stores the result of a won level and counts the seconds left into points before the player's
 * eyes. The constructor saves the stars and the unlocked level at once; a repeating timer then
 * calls countSecond() until no second is left. endCount() stores the score and only then adds the
 * two buttons, so neither can be pressed before the score is stored.
 */
#include "levelscene/first/finish_screen.h"

#include <string>

#include "levelscene/first/menu_button.h"

namespace kestrune::first {
namespace {

constexpr Localized<> kReplay{{"REPLAY ", "RIGIOCA ", "NOCHMAL ", "REPLAY ", "REJOUER "}};
constexpr Localized<> kNext{
    {"NEXT LEVEL ", "PROSSIMO", "NACHSTE EBENE ", "NIVEl SIGUIENTE", "NIVEAU SUIVANT"}};

constexpr int kPointsPerStar = 1000;
constexpr int kPointsPerSecond = 50;

constexpr Font kFont = artBrush(50);
constexpr auto kCountPeriod = 50ms;
constexpr auto kStarInterval = 300ms;
constexpr auto kAppearTime = 500ms;

// Stars are numbered from 1, which puts the first three at x = 400, 650 and 900.
constexpr Vec2 starPlace(int number) {
    return {150 + 250 * static_cast<float>(number), 150};
}

}  // namespace

// The parameter is moved into setup_, so everything after that has to read setup_ instead. The two
// counters rely on setup_ being declared before them.
FinishScreen::FinishScreen(Node& view, Progress& progress, Setup setup)
    : view_(view),
      progress_(progress),
      setup_(std::move(setup)),
      secondsToCount_(setup_.secondsLeft),
      score_(setup_.stars * kPointsPerStar) {
    if (setup_.stars == 0) progress.award(Achievement::FinishWithoutStars);
    progress.unlockLevelAfter(setup_.level);
    progress.recordStars(setup_.level, setup_.stars);

    addStars();
    addText(view, "Time Left: ", kFont, {150, 400});
    addText(view, "Score: ", kFont, {150, 500});
    timeValue_ = &addText(view, std::to_string(secondsToCount_), kFont, {500, 400});
    scoreValue_ = &addText(view, std::to_string(score_), kFont, {500, 500});
    addImage(view, "linea.png", {650, 250});

    // With 2 stars and 40 seconds left, the score starts at 2000, and 40 calls at 50 ms add 2000
    // more in about 2 seconds. With no seconds left no call would ever come, so endCount() has to
    // be called directly.
    if (secondsToCount_ > 0) {
        view.every(
            kCountPeriod, [this] { countSecond(); }, secondsToCount_);
    } else {
        endCount();
    }
}

void FinishScreen::addStars() {
    // The grey stars go in first, so that the yellow ones cover them as they fade in one after
    // another, the first after 300 ms and the third after 900 ms.
    for (int star = 1; star <= kStarsPerLevel; ++star) addImage(view_, "greystar.png", starPlace(star));
    for (int star = 1; star <= setup_.stars; ++star) {
        addImage(view_, "yellowstar.png", starPlace(star))
            .tweenFrom({.alpha = 0, .time = kAppearTime, .delay = star * kStarInterval});
    }
}

void FinishScreen::countSecond() {
    --secondsToCount_;
    score_ += kPointsPerSecond;
    timeValue_->show(std::to_string(secondsToCount_));
    scoreValue_->show(std::to_string(score_));
    if (secondsToCount_ == 0) endCount();
}

// Has to run once per screen, since each call adds another pair of buttons. They slide in from
// beyond the left and right edges.
void FinishScreen::endCount() {
    progress_.recordScore(setup_.level, score_);
    const Language language = progress_.lang();
    addMenuButton(view_, kReplay[language], 65, {350, 680}, setup_.replay)
        .tweenFrom({.x = -300, .alpha = 0, .time = kAppearTime});
    addMenuButton(view_, kNext[language], setup_.nextLabelSize, {950, 680}, setup_.next)
        .tweenFrom({.x = 1500, .alpha = 0, .time = kAppearTime});
}

}  // namespace kestrune::first
