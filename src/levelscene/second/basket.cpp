/*
 * Builds a basket from a back and a front picture at the same place, plus a floor, walls, a finish
 * sensor and a sensor on the front picture. Floor, walls and finish sensor share one shape,
 * centred on the back picture. After each new ball, coverBall() brings the front picture forward
 * again.
 */
#include "levelscene/common/basket.h"

#include "levelscene/second/pieces.h"

namespace kestrune::second {
namespace {

/// The floor offset that puts the floor's centre under the basket's.
constexpr float kCentredFloor = -25;
constexpr float kFloorThickness = 40;

class Basket : public Gadget {
public:
    Basket(Board& board, const BasketRecord& record, std::function<void()> onFinish)
        : back_(addImage(board.field, "cestino.png", topLeft(record.at))),
          front_(addImage(board.field, "cest.png", topLeft(record.at))) {
        // An offset of -25 gives no shift, and -15 gives a shift of 10.
        const BasketShape shape{.centre = back_.position,
                                .floorShift = record.floorOffset - kCentredFloor,
                                .floorThickness = kFloorThickness};
        addBasketFloor(board.field, board.physics, shape);
        addFinishSensor(board.field, board.physics, shape, std::move(onFinish));
        addBasketWalls(board.field, board.physics, shape);
        addBasketSensor(front_, board.physics, record.gravity);
    }

    void coverBall() override { front_.toFront(); }

private:
    Node& back_;
    Node& front_;
};

}  // namespace

void addBasket(Board& board, const BasketRecord& record, std::function<void()> onFinish) {
    board.add<Basket>(record, std::move(onFinish));
}

}  // namespace kestrune::second
