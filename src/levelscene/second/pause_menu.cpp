/*
 * Covers the board with its backdrop and slides four buttons in from above. While the menu is open
 * the board is in Phase::Paused; continuing goes through resume back to Phase::Editing, and the
 * other three buttons leave by way of board.exits.
 */
#include "levelscene/second/pause_menu.h"

#include "levelscene/second/menu_button.h"

namespace kestrune::second {
namespace {

constexpr MenuButton kContinueButton{.image = "continue", .at = {390, 50}, .french = Language::English};
constexpr MenuButton kSkipButton{.image = "skip", .at = {390, 230}};
constexpr MenuButton kSelectButton{.image = "selectlevel", .at = {390, 410}};

constexpr float kAboveScreen = -300;
constexpr auto kSlideTime = 500ms;

void resume(Board& board, Node& cover, Node& buttons) {
    cover.remove();
    for (const auto& button : buttons.children()) {
        // A second tap during the slide would run resume again, on a cover that has already been
        // removed.
        button->onTouch = nullptr;
        button->tweenTo({.y = kAboveScreen, .time = kSlideTime});
    }
    // Editing starts again only when the buttons have gone, so the board stays paused for the 500
    // ms of their slide.
    buttons.after(kSlideTime, [&board, &buttons] {
        buttons.remove();
        board.phase = Phase::Editing;
    });
}

}  // namespace

void openPauseMenu(Board& board, std::string_view backdrop) {
    board.phase = Phase::Paused;
    Node& cover = addImage(board.field, backdrop, topLeft({0, 0}));
    cover.onTouch = [](const Touch&) { return true; };  // what it hides must not answer
    Node& buttons = board.field.add();
    const auto add = [&](const MenuButton& button, std::function<void()> action) {
        addMenuButton(buttons, board.app, button, std::move(action))
            .tweenFrom({.y = kAboveScreen, .time = kSlideTime});
    };
    add(kContinueButton, [&board, &cover, &buttons] { resume(board, cover, buttons); });
    add(kSkipButton, [&board] { board.exits.next(); });
    add(kSelectButton, [&board] { board.exits.selectLevel(); });
    add(kMainMenuButton, [&board] { board.exits.mainMenu(); });
}

}  // namespace kestrune::second
