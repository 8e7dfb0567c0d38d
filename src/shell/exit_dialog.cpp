/*
 * Puts a question about quitting in front of the game: a picture, the question in the player's
 * language and two answers, gathered in one node under the stage's root. While the question
 * stands, open_ points to that node and keeps a second one from being added. One answer quits
 * through the platform's device. The other hands the node to stay(), which fades it out and then
 * removes it.
 */
#include "shell/exit_dialog.h"

#include "engine/button.h"
#include "engine/text.h"

namespace kestrune {
namespace {

constexpr Localized<> kQuestion{{"Do you really want to quit the game? ", "Vuoi davvero uscire dal gioco? ",
                                 "Wirklich wollen das Spiel beenden? ", "De verdad quieres salir del juego? ",
                                 "Voulez-vous vraiment quitter le jeu? "}};
constexpr Localized<> kStay{{"Continue ", "Continua ", "Fortsetzen ", "Continuar ", "Continuer "}};
constexpr Localized<> kQuit{{"Exit ", "Esci ", "Raus ", "Salir ", "Sortez "}};

constexpr auto kGrowTime = 1000ms;
constexpr auto kFadeTime = 500ms;

void addAnswer(Node& parts, std::string_view label, const char* pressedImage, float y,
               std::function<void()> action) {
    addKitButton(parts, {.image = "menubuttnp2.png",
                         .pressedImage = pressedImage,
                         .at = {640, y},
                         .label = std::string(label),
                         .labelSize = 65,
                         .embossed = true,
                         .action = std::move(action)});
}

}  // namespace

void ExitDialog::gotoexit() {
    if (open_ != nullptr) return;
    Node& parts = app_.engine.stage.root().add();
    open_ = &parts;

    const Language language = app_.progress.lang();
    addImage(parts, "ext.png", {640, 300});
    addText(parts, kQuestion[language], artBrush(42), {640, 180});
    // Both answers work until the fade after Continue has taken them away.
    addAnswer(parts, kStay[language], "menubuttn2.png", 280, [this, &parts] { stay(parts); });
    addAnswer(parts, kQuit[language], "menubuttn3.png", 410, [this] { app_.engine.platform.device.quit(); });

    // The parts grow for 1000ms while the group that holds them fades in over 500ms, so the dialog
    // is fully visible before it has stopped growing.
    for (const auto& part : parts.children()) {
        part->tweenFrom({.scale = 0.1F, .time = kGrowTime, .ease = Ease::ElasticOut});
    }
    parts.tweenFrom({.alpha = 0, .time = kFadeTime});
}

void ExitDialog::stay(Node& parts) {
    // Cleared before the fade, not after it, so gotoexit() can open a new dialog during those
    // 500ms. From here on the callback looks after the old group.
    open_ = nullptr;
    parts.tweenTo({.alpha = 0, .time = kFadeTime, .onDone = [&parts] { parts.remove(); }});
}

}  // namespace kestrune
