/*
 * Swallows the ball at the entry whirl and throws it out at the exit with an impulse that the
 * player may pick beforehand. The exit whirl is itself the button that opens four arrows; picking
 * one stores the impulse and closes the editor. During the flight, the first contact with the
 * entry runs swallow(), and release() follows when the entry has vanished.
 */
#include "levelscene/common/outlines.h"
#include "levelscene/first/gadget.h"

namespace kestrune::first {
namespace {

constexpr float kSensorRadius = 50;
/// Each whirl takes this long to vanish: the entry while the ball is away, the exit after it.
constexpr auto kTransitTime = 500ms;
constexpr float kArrowReach = 100;
constexpr auto kArrowTime = 250ms;

struct Arrow {
    Vec2 direction;
    float rotation;
    float ExitImpulses::*strength;
};

// The y axis points down, so {0, -1} is up. The last field selects which strength of the record
// applies.
constexpr std::array<Arrow, 4> kArrows{{
    {{0, -1}, 0, &ExitImpulses::up},
    {{-1, 0}, -90, &ExitImpulses::left},
    {{1, 0}, 90, &ExitImpulses::right},
    {{0, 1}, 180, &ExitImpulses::down},
}};

class WhirlTeleport : public Gadget {
public:
    WhirlTeleport(Board& board, const Whirls& record)
        : board_(board),
          record_(record),
          entry_(addImage(board.pieces, "wirl.png", record.entry)),
          exit_(addKitButton(board.pieces,
                             {.image = "wirl2.png", .at = record.exit, .action = [this] { edit(); }})) {
        for (Node* whirl : {&entry_, &exit_}) whirl->every(kFrame, [whirl] { whirl->rotation += kSpinStep; });
        board.physics.addBody(entry_, {.kind = BodyKind::Sensor,
                                       .outline = Circle{kSensorRadius},
                                       .onContact = board.atFirstContact(entry_, [this] { swallow(); })});
    }

private:
    void edit() {
        Node* controls = board_.editor.open(Cue::DirectionEditorOpened);
        if (controls == nullptr) return;
        for (const Arrow& arrow : kArrows) {
            // The action refers to the arrow after edit() has returned, which works because
            // kArrows has static storage.
            Node& button = addKitButton(*controls, {.image = "up.png",
                                                    .pressedImage = "upp.png",
                                                    .at = record_.exit + arrow.direction * kArrowReach,
                                                    .action = [this, &arrow] { choose(arrow); }});
            button.rotation = arrow.rotation;
            // Each arrow flies out of the exit's centre: with the exit at (400, 300), the up arrow
            // travels from there to (400, 200).
            button.tweenFrom({.x = record_.exit.x, .y = record_.exit.y, .alpha = 0, .time = kArrowTime});
        }
    }

    void choose(const Arrow& arrow) {
        // With a left strength of 1300, the left arrow gives (-1300, 0).
        impulse_ = arrow.direction * (record_.impulses.*arrow.strength);
        board_.editor.close();
    }

    void swallow() {
        board_.swallowBall();
        vanish(entry_, kTransitTime, [this] { release(); });
    }

    void release() {
        board_.ball.release(record_.exit, impulse_);
        board_.raiseBasketFront();
        vanish(exit_, kTransitTime);
    }

    Board& board_;
    const Whirls& record_;
    Node& entry_;
    Node& exit_;
    /// Until a direction is chosen, the ball just drops out.
    Vec2 impulse_;
};

}  // namespace

std::unique_ptr<Gadget> makeGadget(Board& board, const Whirls& record) {
    return std::make_unique<WhirlTeleport>(board, record);
}

}  // namespace kestrune::first
