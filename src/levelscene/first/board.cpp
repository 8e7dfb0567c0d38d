/*
 * Assembles the pieces of a level and answers their contacts. The constructor sets up basket,
 * stars and launcher; launch() releases the ball and only then adds the front pictures of launcher
 * and basket, so that they cover it. Stars and single-use platforms share one path:
 * atFirstContact() lets one contact through, then useUp() plays the sound, fades the piece and
 * removes its body. The handlers refer to the board and the pieces by address, so both must stay
 * in place while those handlers can run.
 */
#include "levelscene/first/board.h"

#include "levelscene/common/basket.h"
#include "levelscene/common/outlines.h"

namespace kestrune::first {
namespace {

/// A star or a platform keeps its body for this long after the ball has touched it.
constexpr auto kUseUpTime = 100ms;
constexpr auto kSwallowTime = 50ms;
constexpr auto kLauncherSlideTime = 500ms;

}  // namespace

void vanish(Node& piece, Duration time, std::function<void()> onDone) {
    piece.tweenTo({.scale = 0.1F, .alpha = 0, .time = time, .onDone = std::move(onDone)});
}

Board::Board(App& app, Physics& physics, const FirstLevel& level, Node& field, const Events& events)
    : sounds(app.sounds),
      physics(physics),
      level(level),
      field(field),
      underlay(field.add()),
      pieces(field.add()),
      tutorials(level.tutorials, app.progress.lang(), underlay, field.add()),
      editor(field.add(), tutorials),
      ball(field, physics, level.rightBound, {.outOfBounds = events.ballLost, .stuck = events.ballLost}) {
    addBasket(events.finished);
    // The stars get a layer of their own, which addStar() needs before the first of them.
    stars_ = &pieces.add();
    for (const Vec2 at : level.stars) addStar(at);
    launcher_ = &addImage(pieces, "tubo.png", level.launcher.at, level.launcher.rotation);
}

void Board::addBasket(std::function<void()> onFinish) {
    const BasketShape shape{.centre = level.basket.at, .wallDrop = level.basket.wallDrop};
    addBasketFloor(pieces, physics, shape);
    Node& cestino = addImage(pieces, "cestino.png", shape.centre);
    // The sensor sits on one of the two pictures, never both; the front one does not exist until
    // launch().
    if (!level.basket.sensorOnFront) addBasketSensor(cestino, physics, level.basket.gravity);
    addBasketWalls(pieces, physics, shape);
    addFinishSensor(pieces, physics, shape, std::move(onFinish));
}

void Board::addStar(Vec2 at) {
    Node& star = addImage(*stars_, "glstarm.png", at);
    // At 5 degrees a frame, a full turn takes 72 frames.
    star.every(kFrame, [&star] { star.rotation += kSpinStep; });
    physics.addBody(star, starBody(atFirstContact(star, [this, &star] {
                        ++starsTaken_;
                        useUp(star, sounds.magic);
                    })));
}

void Board::launch() {
    tutorials.hide();
    ball.release(level.ball.at, level.ball.impulse);

    const Launcher& launcher = level.launcher;
    Node& front = addImage(field, "tubo2.png", launcher.at + Vec2{0, launcher.frontDrop}, launcher.rotation);
    if (launcher.slidesToY) {
        // Both parts go to the same y, whatever distance frontDrop put between them.
        for (Node* part : {launcher_, &front}) {
            part->tweenTo({.y = launcher.slidesToY, .time = kLauncherSlideTime});
        }
    }

    basketFront_ = &addImage(field, "cest.png", level.basket.at);
    if (level.basket.sensorOnFront) addBasketSensor(*basketFront_, physics, level.basket.gravity);
}

ContactHandler Board::atFirstContact(const Node& piece, std::function<void()> action) {
    return [this, &piece, action = std::move(action)](ContactPhase) {
        // Cleared before the action, so a contact that ends or repeats during the fade does not
        // count again.
        physics.onContact(piece, nullptr);
        action();
    };
}

ContactHandler Board::singleUse(Node& platform) {
    return atFirstContact(platform, [this, &platform] { useUp(platform, sounds.bounce); });
}

void Board::useUp(Node& piece, const Sound& sound) {
    sounds.play(sound);
    // Only the body goes: the picture stays in the tree at alpha 0.
    vanish(piece, kUseUpTime, [this, &piece] { physics.removeBody(piece); });
}

void Board::swallowBall(std::function<void()> onGone) {
    // From here on inPlay() is false, so the ball cannot be reported out of bounds while it fades.
    Node& swallowed = ball.takeAway();
    vanish(swallowed, kSwallowTime, [&swallowed, onGone = std::move(onGone)] {
        swallowed.remove();
        if (onGone) onGone();
    });
}

}  // namespace kestrune::first
