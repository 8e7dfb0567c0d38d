/*
 * Builds the floor, walls and sensors of the basket as bodies at fixed offsets from its centre,
 * with y growing downwards.
 */
#include "levelscene/common/basket.h"

#include "engine/image.h"
#include "engine/shape.h"

namespace kestrune {

void addBasketFloor(Node& field, Physics& physics, const BasketShape& basket) {
    const auto outline = Rect::around({}, {300, basket.floorThickness}).corners();
    physics.addBody(addImage(field, "plat.png", basket.centre + Vec2{basket.floorShift, 98}),
                    {.outline = outline, .friction = 1, .bounce = 0.1F});
}

void addBasketWalls(Node& field, Physics& physics, const BasketShape& basket) {
    for (const float side : {-1.0F, 1.0F}) {
        Node& wall =
            addRectangle(field, {150, 10}, basket.centre + Vec2{100 * side, basket.wallDrop}, -75 * side);
        // The larger bounce of two bodies counts, so here the ball keeps its own.
        physics.addBody(wall, {.friction = 10, .bounce = -2});
    }
}

void addFinishSensor(Node& field, Physics& physics, const BasketShape& basket,
                     std::function<void()> onFinish) {
    // The lower edge is at 63 + 10 = 73, and a floor of thickness 20 has its top at 98 - 10 = 88,
    // so a ball from above meets the sensor first.
    Node& sensor = addRectangle(field, {150, 20}, basket.centre + Vec2{0, 63});
    physics.addBody(sensor, {.kind = BodyKind::Sensor});
    physics.onContact(sensor, [&physics, &sensor, onFinish = std::move(onFinish)](ContactPhase) {
        // Silenced before the call, so that later contacts, the ball's leaving among them, do not
        // finish the level again.
        physics.onContact(sensor, nullptr);
        onFinish();
    });
}

// The handler ignores the phase and does not restore the former value, so the gravity stays set
// after the ball has left.
void addBasketSensor(Node& picture, Physics& physics, float gravity) {
    physics.addBody(picture, {.kind = BodyKind::Sensor, .onContact = [&physics, gravity](ContactPhase) {
                                  physics.setGravity(gravity);
                              }});
}

}  // namespace kestrune
