/*
 * Shows the play, replay and pause buttons and moves them; what they do is passed in by the owner.
 * A fourth picture lies unseen over the play button until refusePlay() flashes it.
 */
#include "levelscene/first/hud.h"

#include "engine/button.h"

namespace kestrune::first {
namespace {

// Shared by the button and the refusal picture, so that the flash covers the button exactly.
constexpr Vec2 kPlayPlace{95, 715};
constexpr auto kFlashTime = 500ms;
constexpr auto kWithdrawTime = 500ms;

Node& addButton(Node& field, const std::string& name, Vec2 at, const std::function<void()>& action) {
    return addKitButton(field,
                        {.image = name + ".png", .pressedImage = name + "p.png", .at = at, .action = action});
}

}  // namespace

Hud::Hud(Node& field, const Actions& actions)
    : replay_(addButton(field, "replB", {1100, 70}, actions.replay)),
      pause_(addButton(field, "pausB", {1220, 70}, actions.pause)),
      play_(addButton(field, "playB", kPlayPlace, actions.play)),
      refusal_(addImage(field, "playBpn.png", kPlayPlace)) {
    refusal_.alpha = 0;
}

void Hud::refusePlay() {
    refusal_.tweenTo({.alpha = 1, .time = kFlashTime});
    // The delay equals the length of the first fade, so the picture is fully visible at 500 ms and
    // gone again at 1000 ms.
    refusal_.tweenTo({.alpha = 0, .time = kFlashTime, .delay = kFlashTime});
}

void Hud::withdraw() {
    play_.tweenTo({.y = 1200, .time = kWithdrawTime});
    for (Node* button : {&replay_, &pause_}) button->tweenTo({.y = -200, .time = kWithdrawTime});
}

}  // namespace kestrune::first
