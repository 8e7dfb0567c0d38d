/*
 * Builds the menu one travel away from its place on the screen, then shows or hides it by sliding
 * its group and the play field together.
 */
#include "levelscene/first/pause_menu.h"

#include "levelscene/first/menu_button.h"

namespace kestrune::first {
namespace {

constexpr Localized<> kContinue{{"CONTINUE ", "CONTINUA ", "FORTSETZEN ", "CONTINUAR ", "CONTINUER "}};
constexpr Localized<> kSkip{
    {"SKIP LEVEL ", "SALTA LIVELLO ", "SPRIN. EBENE ", "OMITIR NIVEL ", "SAUTER NIVEAU "}};
constexpr Localized<> kSelect{
    {"SELECT LEVEL ", "SELEZ. LIVELLO ", "WAHLPEGEL ", "SELEC. NIVEL ", "SELEC. NIVEAU "}};

constexpr float kTravel = 1000;
constexpr auto kSlideTime = 500ms;

}  // namespace

// From above, travel_ is 1000 and the first button starts at y = 100 - 1000 = -900; opening moves
// the group by 1000 and brings it to 100. From the other side it starts at 1100 and moves up.
PauseMenu::PauseMenu(Node& group, Node& field, Side from, Language language, const Actions& actions)
    : group_(group), field_(field), travel_(from == Side::Above ? kTravel : -kTravel) {
    addMenuButton(group, kContinue[language], 65, {640, 100 - travel_}, actions.resume);
    addMenuButton(group, kSkip[language], 55, {640, 300 - travel_}, actions.skipLevel);
    addMenuButton(group, kSelect[language], 55, {640, 500 - travel_}, actions.selectLevel);
    addMenuButton(group, "MENU ", 65, {640, 700 - travel_}, actions.mainMenu);
}

// The target is a position and not a distance. Both groups get the same one, so the field leaves
// as the menu arrives.
void PauseMenu::slideTo(float y) {
    for (Node* part : {&group_, &field_}) part->tweenTo({.y = y, .time = kSlideTime});
}

}  // namespace kestrune::first
