#include <cstdlib>

#include "levelscene/common/outlines.h"
#include "packs/pack1/pack1.h"
#include "packs/pack2/pack2.h"
#include "support/controls.h"

namespace kestrune {
namespace {

using namespace first;

/// Until all the buttons of an editor stand in their places.
constexpr auto kEditorOpens = 300ms;

/// Opens the editor of the platform `at`, presses `up` or `down` so many times, and confirms.
void stepPlatform(TestGame& game, Vec2 at, int steps, std::string_view up, std::string_view down) {
    game.tap(at);
    game.wait(kEditorOpens);
    const Vec2 button = game.look(steps > 0 ? up : down).centre;
    for (int i = 0; i < std::abs(steps); ++i) game.tap(button);
    game.tap("conf.png");
}

/// By so many degrees clockwise.
Control controlOf(const Rotatable& platform) {
    constexpr int kStep = static_cast<int>(kRotateStep);
    return {"turn", {{-180, 180, kStep}}, [&platform](TestGame& game, const Values& values) {
                stepPlatform(game, platform.at, values[0] / kStep, "rot1.png", "rot2.png");
            }};
}

/// To this count.
Control controlOf(const Bouncy& platform) {
    return {"bounce", {{0, 10}}, [&platform](TestGame& game, const Values& values) {
                stepPlatform(game, platform.at, values[0] - platform.counter, "plus.png", "meno.png");
            }};
}

/// Its centre to this point of the screen.
Control controlOf(const Draggable& platform) {
    return {"drag", {{0, 1280, 10}, {0, 800, 10}}, [&platform](TestGame& game, const Values& values) {
                game.drag(platform.at, {static_cast<float>(values[0]), static_cast<float>(values[1])});
            }};
}

Control controlOf(const Whirls& whirls) {
    return {"exit",
            {{0, 3, 1, {"up", "left", "right", "down"}}},
            [&whirls](TestGame& game, const Values& values) {
                constexpr std::array<Vec2, 4> kArrows{{{0, -100}, {-100, 0}, {100, 0}, {0, 100}}};
                game.tap(whirls.exit);
                game.wait(kEditorOpens);
                game.tap(whirls.exit + kArrows.at(values[0]));
            }};
}

/// Numbers the pieces of one kind from 1, in the order of the record.
template <class Kind>
void addControls(std::vector<Control>& controls, const FirstLevel& level) {
    int number = 0;
    for (const PlacedObject& object : level.objects) {
        if (const auto* piece = std::get_if<Kind>(&object)) {
            controls.push_back(controlOf(*piece));
            controls.back().name += " " + std::to_string(++number);
        }
    }
}

}  // namespace

std::vector<Control> firstGenerationControls(LevelId level) {
    const FirstLevel& record = *(level.pack == 1 ? pack1() : pack2())[level.level - 1];
    std::vector<Control> controls;
    addControls<Rotatable>(controls, record);
    addControls<Bouncy>(controls, record);
    addControls<Whirls>(controls, record);
    addControls<Draggable>(controls, record);  // last, since a dragged platform may cover another piece
    return controls;
}

}  // namespace kestrune
