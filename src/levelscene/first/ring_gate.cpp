/*
 * Guards the basket with two solid blocks that are pushed apart when the ball reaches a sensor at
 * the ring. The constructor puts up the ring, its rims and the blocks; launch() adds the ring's
 * front and the sensor. The gate's style decides in opener() whether the contact dissolves the
 * ring once or pushes the blocks at each contact phase. Both ways end in push().
 */
#include "engine/shape.h"
#include "levelscene/first/gadget.h"

namespace kestrune::first {
namespace {

constexpr Vec2 kRimSize{60, 10};
constexpr float kSensorRadius = 15;
/// From the centre of the basket.
constexpr Vec2 kLeftBlockOffset{-62, -64};
constexpr Vec2 kRightBlockOffset{58, -64};
constexpr auto kOpeningTime = 100ms;

/// One push of the two blocks: outward by so many pixels and to an angle, then down with a jump.
struct Push {
    // Both distances are positive outward; push() turns the left one round.
    float left;
    float right;
    // The angle to end at, not an amount to add, so a second push leaves the block at the same
    // angle.
    float angle = 0;
    float drop = 0;
};

constexpr Push kSlide{.left = 100, .right = 100};
constexpr Push kSwing{.left = 71, .right = 73, .angle = 90, .drop = 40};
constexpr Push kDissolve{.left = 81, .right = 83, .angle = 90, .drop = 80};

// The target is counted from where the block stands now, so pushes add up. Two finished slides of
// 100 take the left block from 62 to 262 pixels left of the basket's centre. The drop is added in
// one jump when the tween ends.
void move(Node& block, float distance, float angle, float drop) {
    block.tweenTo(
        {.x = block.position.x + distance, .rotation = angle, .time = kOpeningTime, .onDone = [&block, drop] {
             block.position.y += drop;
         }});
}

class Gate : public Gadget {
public:
    Gate(Board& board, const RingGate& record)
        : board_(board),
          record_(record),
          ring_(addImage(board.pieces, "ring.png", record.at, record.rotation)) {
        for (const Vec2 at : record.rims) {
            rims_.push_back(&solid(addRectangle(board.pieces, kRimSize, at, record.rimRotation)));
        }
        // Comes between the rims and the blocks: the stars rise over the ring and its rims, while
        // the blocks, added later, still lie over the stars.
        if (record.behindStars) board.raiseStars();
        leftBlock_ = &solid(addImage(board.pieces, "imp.png", board.level.basket.at + kLeftBlockOffset));
        rightBlock_ = &solid(addImage(board.pieces, "imp.png", board.level.basket.at + kRightBlockOffset));
    }

    // The ball exists by now, so the ring's front is drawn over it and the ball seems to pass
    // through the ring.
    void launch() override {
        ringFront_ = &addImage(board_.field, "ringb.png", record_.at, record_.rotation);
        Node& sensor = addCircle(board_.field, kSensorRadius, record_.sensor);
        board_.physics.addBody(
            sensor,
            {.kind = BodyKind::Sensor, .outline = Circle{kSensorRadius}, .onContact = opener(sensor)});
    }

private:
    // Hands the part back, so that the call can wrap the one that makes the picture.
    Node& solid(Node& part) {
        board_.physics.addBody(part, {.friction = 10});
        return part;
    }

    ContactHandler opener(const Node& sensor) {
        if (record_.style == GateStyle::Dissolve)
            return board_.atFirstContact(sensor, [this] { dissolve(); });
        // The ball's coming and its going each push the blocks, so one pass moves them twice.
        return [this](ContactPhase) { push(record_.style == GateStyle::Swing ? kSwing : kSlide); };
    }

    // The rims become sensors, so they no longer stop the ball while the ring fades. ringFront_ is
    // set by now, because launch() makes it before the sensor that leads here.
    void dissolve() {
        for (const Node* rim : rims_) board_.physics.makeSensor(*rim);
        for (Node* half : {&ring_, ringFront_}) half->tweenTo({.alpha = 0, .time = kOpeningTime});
        push(kDissolve);
    }

    void push(const Push& by) {
        move(*leftBlock_, -by.left, -by.angle, by.drop);
        move(*rightBlock_, by.right, by.angle, by.drop);
    }

    Board& board_;
    const RingGate& record_;
    Node& ring_;
    Node* ringFront_ = nullptr;
    std::vector<Node*> rims_;
    Node* leftBlock_ = nullptr;
    Node* rightBlock_ = nullptr;
};

}  // namespace

std::unique_ptr<Gadget> makeGadget(Board& board, const RingGate& record) {
    return std::make_unique<Gate>(board, record);
}

}  // namespace kestrune::first
