/*
 * Turns the record of a level of pack 3 or 4 into the controls that a player has on it. Each
 * control joins a name and the ranges of its values to a function that carries out chosen values
 * by taps, drags and waits on a TestGame. The editing functions find their buttons by picture
 * while they run, so the level has to be on the screen by then. Those for tubes also keep
 * references into the record, which must outlive the controls.
 */
#include "support/second_controls.h"

#include <stdexcept>

#include "packs/pack3/pack3.h"
#include "packs/pack4/pack4.h"
#include "support/controls.h"

namespace kestrune {
namespace {

using namespace second;

constexpr Vec2 kPlatformSize{232, 102};
constexpr Vec2 kTubeSize{124, 250};
/// Beyond this every bounce runs into the speed cap.
constexpr int kMostBounceHalves = 14;
/// Longer than any flight to a phase platform.
constexpr int kLatestTapFrames = 90;

/// A finger cannot reach beyond the screen.
void tapOnScreen(TestGame& game, Vec2 point, int times = 1) {
    // Throws instead of tapping, so a set-up that no player could make does not pass for a
    // solution.
    if (!kContentArea.contains(point)) throw std::runtime_error("a control lies off the screen");
    for (int i = 0; i < times; ++i) game.tap(point);
}

void tapButton(TestGame& game, std::string_view image, int times = 1) {
    tapOnScreen(game, game.look(image).centre, times);
}

/// Opens a platform's editor, presses one of its two buttons `presses` times, and confirms.
void edit(TestGame& game, Vec2 platform, int presses, std::string_view up, std::string_view down) {
    tapOnScreen(game, platform);
    // The sign picks the button and the size gives the number of taps. With 0 the editor is opened
    // and confirmed without a change.
    tapButton(game, presses > 0 ? up : down, std::abs(presses));
    tapButton(game, "conf.png");
}

/// The arrow of the open editor that is turned by `rotation`.
Vec2 arrow(TestGame& game, float rotation) {
    for (const Seen& seen : game.all("up.png")) {
        // The remainder brings the difference into -180 to 180, so whole turns do not count: an
        // arrow seen at -90 matches 270, as -360 leaves 0.
        if (std::abs(std::remainder(seen.rotation - rotation, 360.0F)) < 1) return seen.centre;
    }
    throw std::runtime_error("there is no such arrow");
}

Control turn(const std::string& slot, Vec2 centre) {
    // One press stands for ten degrees: -30 gives three taps on "rot2.png".
    return {"turn " + slot, {{-170, 180, 10}}, [centre](TestGame& game, const Values& degrees) {
                edit(game, centre, degrees[0] / 10, "rot1.png", "rot2.png");
            }};
}

Control bounce(const std::string& slot, Vec2 centre, float start) {
    // Values count halves, so that they stay whole numbers; the words show the real bounce. Value
    // 5 reads "2.5".
    Range range{0, kMostBounceHalves};
    for (int halves = 0; halves <= range.high; ++halves) {
        range.words.push_back(std::to_string(halves / 2) + (halves % 2 == 0 ? "" : ".5"));
    }
    return {"bounce " + slot, {range}, [centre, start](TestGame& game, const Values& halves) {
                // Presses go from the platform's starting bounce to the wanted one. From 1.5,
                // which is 3 halves, to value 5 takes two taps on "plus.png"; to value 2, one on
                // "meno.png".
                edit(game, centre, halves[0] - static_cast<int>(start * 2), "plus.png", "meno.png");
            }};
}

Control drag(const std::string& slot, Vec2 centre) {
    return {"drag " + slot, {{0, 1280, 10}, {0, 800, 10}}, [centre](TestGame& game, const Values& to) {
                game.drag(centre, {static_cast<float>(to[0]), static_cast<float>(to[1])});
            }};
}

/// A tap so many frames after the launch.
Control phase(const std::string& slot, Vec2 centre) {
    const auto apply = [centre](TestGame& game, const Values& frames) {
        game.wait(frames[0] * kFrame);
        tapOnScreen(game, centre);
    };
    // The last argument marks a move made in flight: play() leaves it until the play button has
    // been pressed, so the frames are counted from there.
    return {"phase " + slot, {{0, kLatestTapFrames}}, apply, true};
}

Control paint(const std::string& number, Vec2 centre, const TubePaint& paint) {
    // A value is an index into the choices, and the words are added in the same order, so that
    // each colour names its own index.
    Range range{0, static_cast<int>(paint.choices.size()) - 1};
    for (const TubePaint::Choice& choice : paint.choices) {
        const bool isBlue = choice.colour == TubeColour::Blue;
        range.words.emplace_back(isBlue ? "blue" : choice.colour == TubeColour::Green ? "green" : "red");
    }
    return {"paint " + number, {range}, [centre, &paint](TestGame& game, const Values& choice) {
                tapOnScreen(game, centre);
                game.wait(200ms);
                tapOnScreen(game, paint.choices.at(choice[0]).slideTo);
            }};
}

Control slide(const std::string& number, Vec2 centre, const TubeSlide& slide) {
    return {"slide " + number, {{0, slide.mostSteps}}, [centre, &slide](TestGame& game, const Values& steps) {
                tapOnScreen(game, centre);
                // The arrow is looked up again before each tap, so the tap still lands if the last
                // step has moved it.
                for (int i = 0; i < steps[0]; ++i) tapOnScreen(game, arrow(game, slide.stepArrow.rotation));
                tapButton(game, "conf.png");
            }};
}

Control exitDirection() {
    return {
        "exit", {{0, 270, 90, {"up", "right", "down", "left"}}}, [](TestGame& game, const Values& degrees) {
            tapButton(game, "wirl2.png");
            tapOnScreen(game, arrow(game, static_cast<float>(degrees[0])));
        }};
}

}  // namespace

const SecondLevel& secondLevel(LevelId level) {
    // Levels count from 1 but the list from 0. Any pack other than 3 is looked up in pack 4, so
    // callers must pass one of the two.
    return *(level.pack == 3 ? pack3() : pack4())[level.level - 1];
}

std::vector<Control> secondGenerationControls(LevelId level) {
    const SecondLevel& record = secondLevel(level);
    std::vector<Control> controls;
    if (record.whirls) controls.push_back(exitDirection());
    for (std::size_t i = 0; i < record.tubes.size(); ++i) {
        const TubeRecord& tube = record.tubes[i];
        // Adding half the size turns the tube's corner into its centre: a tube at 100, 200 is
        // tapped at 162, 325.
        const Vec2 centre = tube.at + kTubeSize / 2;
        // Tubes are named by their place in the record, from 1, whereas platforms go by their own
        // slot number.
        if (tube.paint) controls.push_back(paint(std::to_string(i + 1), centre, *tube.paint));
        if (tube.slide) controls.push_back(slide(std::to_string(i + 1), centre, *tube.slide));
    }
    // A draggable platform comes last in every record, so it is not yet in the way of the others.
    for (const PlatformRecord& platform : record.platforms) {
        const std::string slot = std::to_string(platform.slot);
        const Vec2 centre = platform.at + kPlatformSize / 2;
        switch (platform.kind) {
            case PlatformKind::Rotatable: controls.push_back(turn(slot, centre)); break;
            case PlatformKind::Bounce: controls.push_back(bounce(slot, centre, platform.bounce)); break;
            case PlatformKind::Draggable: controls.push_back(drag(slot, centre)); break;
            case PlatformKind::Phase: controls.push_back(phase(slot, centre)); break;
            case PlatformKind::Fixed: break;
        }
    }
    return controls;
}

}  // namespace kestrune
