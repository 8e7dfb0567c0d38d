/*
 * Shows the achievements as a scrolling list, each with its name and an image that tells whether
 * the player has it. The constructor lays out the rows from kRows, reading language and progress
 * once, so later changes do not show on a page already built. enter() adds the back button.
 */
#include <array>

#include "engine/scroll_view.h"
#include "engine/text.h"
#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

struct Row {
    Achievement achievement;
    /// Serves every language but Italian.
    std::string_view english;
    std::string_view italian;
};

// The rows appear in this order. The size has to match the list, as spare rows would be
// value-initialised and shown without a name.
constexpr std::array<Row, 6> kRows{{
    {Achievement::HundredStars, "100 Stars ", "100 Stelle "},
    {Achievement::HundredThousandPoints, "100.000 Points ", "100.000 Punti "},
    {Achievement::TwentyPerfectLevels, "Ingenious Set ", "Set Geniale "},
    {Achievement::FinishWithoutStars, "No Stars? ", "Nessuna Stella? "},
    {Achievement::FinishWithoutEditing, "What did you do? ", "Cosa hai fatto? "},
    {Achievement::BallLostAfterFinish, "The Ball is Lost ", "La Palla si è Persa "},
}};

class Achievements : public Screen {
public:
    explicit Achievements(App& app) : Screen(app) {
        app.extt = BackKeyMode::ScoresPage;
        const bool italian = app.progress.lang() == Language::Italian;
        Node& list = view().add<ScrollView>(Rect{100, -4, 1200, 596}, Vec2{1100, 1000}).content();
        // Six rows, 150 apart from 100 on, put the last at 850, inside the content's height of
        // 1000. A seventh would land on the very edge.
        float y = 100;
        for (const Row& row : kRows) {
            addText(list, italian ? row.italian : row.english, artBrush(85), {600, y});
            addImage(list, app.progress.has(row.achievement) ? "conf.png" : "ics.png", {200, y});
            y += 150;
        }
    }

    void enter() override {
        drop({"risultatipre"});
        addBackButton(tickAndGo("risultatipre", {Effect::SlideRight, 1000ms}));
    }
};

}  // namespace

std::unique_ptr<Scene> buildAchievements(App& app) {
    return std::make_unique<Achievements>(app);
}

}  // namespace kestrune
