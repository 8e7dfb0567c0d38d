/*
 * Shows the sum of the best scores on a page of its own. Building the page also awards the
 * achievement for 100,000 points, so the award depends on the total at that moment.
 */
#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

constexpr int kPointsToAchieve = 100'000;

class TotalScore : public Screen {
public:
    explicit TotalScore(App& app) : Screen(app) {
        app.extt = BackKeyMode::ScoresPage;
        const int total = app.progress.totalScore();
        // Exactly 100,000 is enough. Awarding it again on a later visit just stores the same 1.
        if (total >= kPointsToAchieve) app.progress.award(Achievement::HundredThousandPoints);

        addImage(view(), localizedImage("hr", app.progress.lang()), {440, 100});
        addTotalDigits(total, {320, 300}, 110);
        addImage(view(), "pts.png", {970, 300});
    }

    void enter() override {
        drop({"risultatipre", "archs"});
        addBackButton(tickAndGo("risultatipre", {Effect::SlideRight, 500ms}));
    }
};

}  // namespace

std::unique_ptr<Scene> buildTotalScore(App& app) {
    return std::make_unique<TotalScore>(app);
}

}  // namespace kestrune
