/*
 * Lets the player change the language and switch music and effects on or off. Each change is
 * stored in the progress at once, while the pictures concerned fade to their new look. The
 * captions and the marks are FadingImages, so presses that come faster than the fades still end in
 * the right picture. Entering drops the main menu, which is then built again in the chosen
 * language.
 */
#include <array>

#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

/// The time of a fade-out, and again of the fade-in that follows it.
constexpr auto kCaptionFade = 500ms;
constexpr auto kMarkFade = 100ms;

/// A picture, and where it stands.
struct Look {
    std::string picture;
    Vec2 centre;
};

/// An image that fades from one look to another. However quickly they are asked for, it ends in the last.
class FadingImage : public Image {
public:
    FadingImage(Stage& stage, const Look& look) : Image(stage, look.picture, look.centre) {}

    void changeTo(Look look, Duration fade) {
        fadeOut_.cancel();
        // The picture and the place change only once the image is invisible, so no jump is seen.
        // Until then the new look lives in the callback.
        fadeOut_ = tweenTo({.alpha = 0, .time = fade, .onDone = [this, look = std::move(look), fade] {
                                show(look.picture);
                                position = look.centre;
                                tweenTo({.alpha = 1, .time = fade});
                            }});
    }

private:
    TweenHandle fadeOut_;
};

/// The heading of the language row, the language's name, and the captions of the two switches.
std::array<Look, 4> captionsIn(Language language) {
    // The order matters: stepLanguage pairs these looks with `captions_` by index.
    return {{{numberedImage("lang", language), {580, 50}},
             {numberedImage("l", language), {580, 150}},
             {localizedImage("mus1", language), {400, 330}},
             {localizedImage("mus2", language), {700, 330}}}};
}

// The two marks sit at different heights. For the music switch at {400, 470}, the mark for on is
// centred at {500, 470} and the one for off at {500, 525}.
Look markBeside(Vec2 soundSwitch, bool on) {
    return on ? Look{"muson.png", soundSwitch + Vec2{100, 0}} : Look{"ics.png", soundSwitch + Vec2{100, 55}};
}

class Settings : public Screen {
public:
    explicit Settings(App& app) : Screen(app) {
        app.extt = BackKeyMode::Settings;

        const Language language = app.progress.lang();
        for (const Look& look : captionsIn(language)) captions_.push_back(&view().add<FadingImage>(look));
        // In the other languages the heading starts higher, until the first change.
        if (language != Language::English) captions_.front()->position.y = 20;

        addSwitch(SoundSwitch::Music, {400, 470});
        addSwitch(SoundSwitch::Effects, {700, 470});
        addImage(view(), "credits.png", {1130, 300});
    }

    void enter() override {
        drop({"menu"});
        addForwardButton({1150, 715}, tickAndGo("menu", {Effect::SlideLeft, 1000ms}));
        addKitButton(view(),
                     {.image = "sx.png", .pressedImage = "sxp.png", .at = {250, 160}, .action = [this] {
                          stepLanguage(-1, leftArrowBusy_);
                      }});
        addKitButton(view(),
                     {.image = "dx.png", .pressedImage = "dxp.png", .at = {900, 160}, .action = [this] {
                          stepLanguage(+1, rightArrowBusy_);
                      }});
    }

private:
    void addSwitch(SoundSwitch which, Vec2 centre) {
        auto& mark = view().add<FadingImage>(markBeside(centre, app_.progress.isOn(which)));
        addImage(view(), "mus.png", centre).onTap = [this, which, centre, &mark] {
            app_.sounds.tick();
            // The state is read at each tap, not remembered from the building of the screen. `on`
            // is the new state.
            const bool on = !app_.progress.isOn(which);
            mark.changeTo(markBeside(centre, on), kMarkFade);
            app_.progress.setOn(which, on);
            // Switching the music off silences whatever is playing; switching the effects off
            // stops nothing here.
            if (which == SoundSwitch::Music && !on) app_.sounds.stopAll();
        };
    }

    // Each arrow has its own lock, which ignores further presses for the 500 ms of a fade-out. The
    // other arrow still works in that time, so a second change can overtake the first, and
    // changeTo must cope with it.
    void stepLanguage(int step, bool& arrowBusy) {
        if (arrowBusy) return;
        app_.sounds.tick();
        arrowBusy = true;
        view().after(kCaptionFade, [&arrowBusy] { arrowBusy = false; });

        // Language ids start at 1, so the sum works on an index from 0. Adding kLanguages keeps it
        // from going negative: a step back from id 1 gives index kLanguages - 1, the last
        // language.
        const int index = (idOf(app_.progress.lang()) - 1 + step + kLanguages) % kLanguages;
        const auto language = static_cast<Language>(index + 1);
        app_.progress.setLang(language);
        const auto looks = captionsIn(language);
        for (std::size_t i = 0; i < looks.size(); ++i) captions_[i]->changeTo(looks[i], kCaptionFade);
    }

    std::vector<FadingImage*> captions_;
    bool leftArrowBusy_ = false;
    bool rightArrowBusy_ = false;
};

}  // namespace

std::unique_ptr<Scene> buildSettings(App& app) {
    return std::make_unique<Settings>(app);
}

}  // namespace kestrune
