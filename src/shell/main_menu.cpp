#include "engine/text.h"
#include "shell/rate_prompt.h"
#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

constexpr Localized<> kPlay{{"PLAY ", "GIOCA ", "SPIELEN ", "JUGAR ", "JOUER "}};

/// Far enough to take the title and every button off the screen.
constexpr float kSweep = 1400;

class MainMenu : public Screen {
public:
    explicit MainMenu(App& app) : Screen(app) {
        dropLevels(1);
        app.progress.writeMenuDefaults();
        rateThis(app.engine.platform, app.settings);

        addKitButton(buttons_, {.image = "menubuttp.png",
                                .pressedImage = "menubutt.png",
                                .at = {640, 690},
                                .action = [this] { play(); }});
        addText(buttons_, kPlay[app.progress.lang()], artBrush(85), {650, 690});
        addIconButton("impBi.png", {150, 670}, [this] { sweepTo("settingsV", Effect::SlideRight, kSweep); });
        addIconButton("scoreBi.png", {1130, 670},
                      [this] { sweepTo("risultatipre", Effect::SlideLeft, -kSweep); });

        buttons_.position.y = 20;
        buttons_.tweenFrom({.y = 1100, .alpha = 0, .time = 1000ms, .ease = Ease::BounceIn});
    }

    void enter() override {
        app_.extt = BackKeyMode::MainMenu;
        drop({"gamepacks", "settingsV", "risultatipre", "come"});
    }

    void leave() override {
        // Unless they have a way of their own, the buttons leave and come back with the scene.
        if (!sweptAway_) view().adopt(buttons_);
    }

private:
    void addIconButton(std::string_view icon, Vec2 centre, std::function<void()> action) {
        addKitButton(
            buttons_,
            {.image = "impB.png", .pressedImage = "impBp.png", .at = centre, .action = std::move(action)});
        addImage(buttons_, icon, centre);
    }

    void play() {
        app_.sounds.tick();
        go("gamepacks", {Effect::SlideDown, 1000ms});
        app_.sounds.startMusic();
    }

    /// `scene` drops this menu, so nothing has to be put back.
    void sweepTo(std::string_view scene, Effect effect, float distance) {
        app_.sounds.tick();
        sweptAway_ = true;
        for (Node* part : {&buttons_, &title_})
            part->tweenBy({.x = distance, .time = 400ms, .ease = Ease::ExpoIn});
        go(scene, {effect, 1000ms});
    }

    Node& title_ = addImage(view(), "title3.png", topLeft({0, 0}));
    /// Outside the view at first, so that they bounce in by themselves whatever effect brings the scene.
    Node& buttons_ = overlay().add();
    bool sweptAway_ = false;
};

}  // namespace

std::unique_ptr<Scene> buildMainMenu(App& app) {
    return std::make_unique<MainMenu>(app);
}

}  // namespace kestrune
