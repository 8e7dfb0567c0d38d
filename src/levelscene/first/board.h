#pragma once

#include "engine/physics.h"
#include "levelscene/common/ball.h"
#include "levelscene/first/editor.h"
#include "levelscene/first/tutorials.h"
#include "levelscene/record/first_level.h"
#include "shell/state/app.h"

namespace kestrune::first {

/// How every piece leaves the board: it shrinks and fades.
void vanish(Node& piece, Duration time, std::function<void()> onDone = {});

/// What every level has (launcher, ball, stars and basket), and all that a gadget can reach.
class Board {
public:
    struct Events {
        /// Called once.
        std::function<void()> finished;
        /// Called every frame for as long as the ball is out of bounds or stuck.
        std::function<void()> ballLost;
    };

    /// Builds the board in `field`. Whatever is added to `field` later is drawn over it.
    Board(App& app, Physics& physics, const FirstLevel& level, Node& field, const Events& events);

    void launch();
    int starsTaken() const { return starsTaken_; }

    /// A contact handler for the body of `piece` that runs `action` the first time only.
    ContactHandler atFirstContact(const Node& piece, std::function<void()> action);
    /// The contact handler of a platform: it serves once, then gives way.
    ContactHandler singleUse(Node& platform);
    /// Takes the ball out of play for a teleport. It flies on while it vanishes; then `onGone` is called.
    void swallowBall(std::function<void()> onGone = {});

    void raiseStars() { stars_->toFront(); }
    /// Puts the basket's front over a ball or a picture that was made after the launch.
    void raiseBasketFront() { basketFront_->toFront(); }

    Sounds& sounds;
    Physics& physics;
    const FirstLevel& level;
    /// Holds the two layers below and the tutorials, the editor and the ball over them.
    Node& field;
    /// The layer behind the basket, the stars and the launcher.
    Node& underlay;
    /// The layer of those three, and of the placed objects.
    Node& pieces;
    Tutorials tutorials;
    Editor editor;
    Ball ball;

private:
    void addBasket(std::function<void()> onFinish);
    void addStar(Vec2 at);
    void useUp(Node& piece, const Sound& sound);

    Node* stars_ = nullptr;
    Node* launcher_ = nullptr;
    /// Made at the launch.
    Node* basketFront_ = nullptr;
    int starsTaken_ = 0;
};

}  // namespace kestrune::first
