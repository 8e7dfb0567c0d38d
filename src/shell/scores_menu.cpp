/*
 * Offers two buttons, to the total score and to the achievements, and an arrow back to the main
 * menu. The buttons take their labels from the current language when the screen is built. Entering
 * drops all three scenes it leads to, so none of them shows outdated progress.
 */
#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

// The texts stand in the order English, Italian, German, Spanish, French, and the player's
// language picks one.
constexpr Localized<> kTotal{{"Highscore ", "Punteggio ", "Partitur ", "Puntuacion ", "Score "}};
constexpr Localized<> kAchievements{
    {"Achievements ", "Successi ", "Leistungen ", "Logros ", "Realisations "}};

class ScoresMenu : public Screen {
public:
    explicit ScoresMenu(App& app) : Screen(app) {
        app.extt = BackKeyMode::ScoresMenu;
        addChoice(kTotal, 200, "highs");
        addChoice(kAchievements, 450, "archs");
    }

    void enter() override {
        drop({"menu", "highs", "archs"});
        addBackButton(tickAndGo("menu", {Effect::SlideRight, 1000ms}));
    }

private:
    void addChoice(const Localized<>& label, float y, std::string_view scene) {
        addKitButton(view(), {.image = "menubuttnp.png",
                              .pressedImage = "menubuttn.png",
                              .at = {640, y},
                              .label = std::string(label[app_.progress.lang()]),
                              .labelSize = 65,
                              .embossed = true,
                              .action = tickAndGo(scene, {Effect::SlideLeft, 1000ms})});
    }
};

}  // namespace

std::unique_ptr<Scene> buildScoresMenu(App& app) {
    return std::make_unique<ScoresMenu>(app);
}

}  // namespace kestrune
