/*
 * Swallows the ball at one tube and sends it out of another with the position and impulse of the
 * record. The first contact with the entry starts swallow(), the board makes the ball vanish, and
 * a timer on the field then calls release(). launch() has to come before that, since release()
 * uses the exit's front made there.
 */
#include "engine/shape.h"
#include "levelscene/first/gadget.h"

namespace kestrune::first {
namespace {

constexpr float kWallThickness = 10;
constexpr auto kEmergeTime = 50ms;
constexpr int kInChannel = 7;
constexpr int kOutChannel = 8;

/// Carries the ball once, from wherever it touches the entry tube's picture.
class TeleportTube : public Gadget {
public:
    TeleportTube(Board& board, const Tubes& record) : board_(board), record_(record) {
        Node& intake = addTube(record.entry);
        board.physics.addBody(intake, {.kind = BodyKind::Sensor,
                                       .onContact = board.atFirstContact(intake, [this] { swallow(); })});
        addTube(record.exit);
    }

    void launch() override {
        addFront(record_.entry);
        exitFront_ = &addFront(record_.exit);
        // The tube fronts were added after the basket's front and would cover it where they
        // overlap.
        board_.raiseBasketFront();
    }

private:
    // The walls are added before the picture, which therefore covers them.
    Node& addTube(const Tube& tube) {
        for (const GuideWall& wall : tube.walls) {
            board_.physics.addBody(
                addRectangle(board_.pieces, {wall.length, kWallThickness}, wall.at, wall.rotation),
                {.friction = 10});
        }
        return addImage(board_.pieces, "tubob.png", tube.at, tube.rotation);
    }

    Node& addFront(const Tube& tube) { return addImage(board_.field, "tubob2.png", tube.at, tube.rotation); }

    void swallow() {
        board_.sounds.play(board_.sounds.dentro, kInChannel);
        // The transit time starts when the ball has vanished, not at the touch, so the whole trip
        // takes the vanishing time as well.
        board_.swallowBall([this] { board_.field.after(record_.transit, [this] { release(); }); });
    }

    void release() {
        board_.sounds.play(board_.sounds.fuori, kOutChannel);
        board_.ball.release(record_.ball.at, record_.ball.impulse)
            .tweenFrom({.alpha = 0, .time = kEmergeTime});
        // The released ball would otherwise be drawn over both fronts. The tube's front is raised
        // first and the basket's last, which keeps the order set in launch().
        exitFront_->toFront();
        board_.raiseBasketFront();
    }

    Board& board_;
    const Tubes& record_;
    Node* exitFront_ = nullptr;
};

}  // namespace

std::unique_ptr<Gadget> makeGadget(Board& board, const Tubes& record) {
    return std::make_unique<TeleportTube>(board, record);
}

}  // namespace kestrune::first
