/*
 * Links two whirls: a sensor on the entry takes the ball out of play, and the exit then releases
 * another. Touching the exit opens an editor with four arrows, and the picked arrow sets impulse_,
 * which the throw reads later. Contact leads to swallow(), whose fade ends in throwSecondBall().
 * The player's pick and the ball's trip meet only in impulse_, so the pick counts if it comes
 * before the throw.
 */
#include "levelscene/second/editor.h"
#include "levelscene/second/pieces.h"

namespace kestrune::second {
namespace {

constexpr int kEntryChannel = 25;
constexpr int kExitChannel = 30;
/// Degrees a frame.
constexpr float kSpin = 7;
// The ball fades in 50 ms and the exit throws right after, while the entry is still fading for its
// 200 ms.
constexpr auto kSwallowTime = 50ms;
constexpr auto kWhirlFade = 200ms;
constexpr Vec2 kSecondBallOffset{-35, -20};

constexpr TouchBox kExitTouchBox = TouchBox::within({100, 100});
constexpr Vec2 kArrowReach{20, 20};

struct Direction {
    Vec2 arrowOffset;
    float arrowRotation;
    Vec2 impulse;
};

// The arrow offsets lie evenly around (-35, -35): left is at -35 - 105 = -140 and right at -35 +
// 105 = 70, and up and down do the same in y.
constexpr Direction kLeft{{-140, -35}, -90, {-1300, 0}};
constexpr Direction kRight{{70, -35}, 90, {1300, 0}};
constexpr Direction kUp{{-35, -140}, 0, {0, -600}};
constexpr Direction kDown{{-35, 70}, 180, {0, 600}};

/// Once in an attempt, one whirl swallows the ball and the other throws out a second one, in the direction
/// that the player has picked.
class WhirlPair : public Gadget {
public:
    WhirlPair(Board& board, const WhirlPairRecord& record)
        : board_(board),
          editor_(board),
          entry_(addImage(board.field, "wirl.png", topLeft(record.entryAt))),
          exit_(editor_.addOpener(
              {.image = "wirl2.png", .at = topLeft(record.exitAt), .box = kExitTouchBox, .action = [this] {
                   offerDirections();
               }})) {
        // The contact phase can be ignored, since the first contact with the ball in play removes
        // this body.
        board.physics.addBody(entry_, {.kind = BodyKind::Sensor,
                                       .outline = Circle{record.entryRadius},
                                       .onContact = [this](ContactPhase) { swallow(); }});
    }

    void enter() override {
        for (Node* whirl : {&entry_, &exit_}) whirl->every(kFrame, [whirl] { whirl->rotation += kSpin; });
    }

private:
    void offerDirections() {
        for (const Direction& direction : {kLeft, kRight, kUp, kDown}) {
            // The impulse is copied because direction refers to a list that ends with the loop,
            // while the button is touched later.
            const auto pick = [this, impulse = direction.impulse] {
                impulse_ = impulse;
                editor_.close();
            };
            editor_.addButton("up", exit_.position + direction.arrowOffset, kArrowReach, pick,
                              direction.arrowRotation);
        }
    }

    void swallow() {
        if (!board_.ball.inPlay()) return;  // a tube has it already
        // This comes after the check above, so a contact that is turned away leaves the entry
        // working.
        board_.physics.removeBody(entry_);
        board_.app.sounds.play(board_.app.sounds.dentro, kEntryChannel);
        entry_.tweenTo({.alpha = 0, .time = kWhirlFade});
        Node& ball = board_.ball.takeAway();
        // Capturing ball by reference reaches the node itself, not a local, so it still holds
        // after swallow() returns. The node must stay until this callback removes it.
        ball.tweenTo({.alpha = 0, .time = kSwallowTime, .onDone = [this, &ball] {
                          ball.remove();
                          throwSecondBall();
                      }});
    }

    void throwSecondBall() {
        board_.app.sounds.play(board_.app.sounds.fuori, kExitChannel);
        board_.releaseBall(exit_.position + kSecondBallOffset, impulse_);
        exit_.tweenTo({.alpha = 0, .time = kWhirlFade});
    }

    Board& board_;
    // Must be declared before exit_, whose initialiser calls it; members are built in order of
    // declaration.
    Editor editor_;
    Node& entry_;
    Node& exit_;
    // Without a pick the second ball goes up, with {0, -600}.
    Vec2 impulse_ = kUp.impulse;
};

}  // namespace

void addWhirlPair(Board& board, const WhirlPairRecord& record) {
    board.add<WhirlPair>(record);
}

}  // namespace kestrune::second
