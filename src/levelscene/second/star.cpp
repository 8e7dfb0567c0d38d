#include "levelscene/common/outlines.h"
#include "levelscene/second/pieces.h"

namespace kestrune::second {
namespace {

constexpr int kFirstChannel = 10;
constexpr Vec2 kFirstHudCentre{60, 60};
constexpr Vec2 kHudPitch{80, 0};

constexpr auto kFadeTime = 500ms;
constexpr auto kFlightTime = 1000ms;
constexpr auto kLightUpTime = 1000ms;

/// A star counts as soon as the ball touches it. Then it fades, flies to its own place in the HUD and
/// lights that up.
class Star : public Gadget {
public:
    Star(Board& board, int index, Vec2 at)
        : board_(board),
          channel_(kFirstChannel + index),
          at_(at),
          hudStar_(
              addImage(board.field, "grstarm.png", kFirstHudCentre + kHudPitch * static_cast<float>(index))),
          picture_(addImage(board.field, "glstarm.png", topLeft(at))) {
        board.physics.addBody(picture_, starBody([this](ContactPhase) { take(); }));
    }

    void enter() override {
        picture_.every(kFrame, [this] { picture_.rotation += kSpinStep; });
    }

    /// The sound may be left over from the attempt before.
    void launch() override { board_.app.sounds.stop(channel_); }

private:
    void take() {
        board_.physics.removeBody(picture_);
        board_.app.sounds.play(board_.app.sounds.magic, channel_);
        ++board_.starsTaken;
        picture_.tweenTo({.alpha = 0, .time = kFadeTime, .onDone = [this] { fly(); }});
    }

    void fly() {
        const Vec2 goal = hudStar_.position;
        addImage(board_.field, "glstar.png", topLeft(at_))
            .tweenTo({.x = goal.x, .y = goal.y, .time = kFlightTime, .onDone = [this] { lightUp(); }});
    }

    void lightUp() {
        hudStar_.visible = false;
        addImage(board_.field, "ystarm.png", hudStar_.position).tweenFrom({.alpha = 0, .time = kLightUpTime});
    }

    Board& board_;
    int channel_;
    Vec2 at_;
    Node& hudStar_;
    Node& picture_;
};

}  // namespace

void addStar(Board& board, int index, Vec2 at) {
    board.add<Star>(index, at);
}

}  // namespace kestrune::second
