#pragma once

#include <functional>

#include "engine/node.h"
#include "levelscene/record/first_level.h"
#include "shell/state/language.h"

namespace kestrune::first {

/// Four buttons that wait off the screen and push the play field out as they come in. The game runs on.
class PauseMenu {
public:
    struct Actions {
        std::function<void()> resume;
        std::function<void()> skipLevel;
        std::function<void()> selectLevel;
        std::function<void()> mainMenu;
    };

    /// Makes the buttons in `group`.
    PauseMenu(Node& group, Node& field, Side from, Language language, const Actions& actions);

    // Both go to a fixed place, so a second press during the slide cannot leave the menu half open.
    void open() { slideTo(travel_); }
    void close() { slideTo(0); }

private:
    void slideTo(float y);

    Node& group_;
    Node& field_;
    /// How far down the menu has to move to be on the screen.
    float travel_;
};

}  // namespace kestrune::first
