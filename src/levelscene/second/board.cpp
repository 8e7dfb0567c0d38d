/*
 * Passes the events of an attempt to the gadgets in the order they were added, and decides what a
 * lost ball means. A launch first ends editing for all gadgets and only then makes the ball.
 */
#include "levelscene/second/board.h"

namespace kestrune::second {
namespace {

constexpr auto kBallFadeIn = 50ms;

}  // namespace

Board::Board(App& app, Node& field, Physics& physics, const LevelExits& exits)
    : app(app),
      field(field),
      physics(physics),
      exits(exits),
      ball(field, physics, Ball::kUsualRightBound,
           {.outOfBounds = [this] { onOutOfBounds(); }, .stuck = [this] { onStuck(); }}) {}

void Board::enter() {
    for (const auto& gadget : gadgets_) gadget->enter();
}

void Board::report(Use use) {
    for (const auto& gadget : gadgets_) gadget->notice(use);
}

void Board::launch(const BallRecord& record) {
    // Set before the gadgets hear of the launch, so that whatever checks for Editing already
    // refuses input.
    phase = Phase::Flying;
    app.sounds.stop(LevelExits::kBallLostChannel);
    report(Use::Launch);
    for (const auto& gadget : gadgets_) gadget->launch();
    releaseBall(record.at, record.impulse, record.fadesIn);
}

void Board::releaseBall(Vec2 at, Vec2 impulse, bool fadesIn) {
    Image& picture = ball.release(topLeft(at), impulse);
    if (fadesIn) picture.tweenFrom({.alpha = 0, .time = kBallFadeIn});
    for (const auto& gadget : gadgets_) gadget->coverBall();
}

void Board::leave() {
    for (const auto& gadget : gadgets_) gadget->leave();
}

void Board::onOutOfBounds() const {
    if (phase != Phase::Finished) {
        exits.loseBall();
    } else if (!app.progress.has(Achievement::BallLostAfterFinish)) {
        app.progress.award(Achievement::BallLostAfterFinish);
    }
}

void Board::onStuck() const {
    // After the finish a ball at rest is ignored, whereas one that leaves the board can still earn
    // an achievement.
    if (phase != Phase::Finished) exits.loseBall();
}

}  // namespace kestrune::second
