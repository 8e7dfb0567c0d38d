#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/physics.h"

namespace kestrune {

/// The solid parts of the basket and its sensors, all placed from the centre of its picture.
/// The two pictures, "cestino.png" behind the ball and "cest.png" in front, are the scene's to stack.
struct BasketShape {
    Vec2 centre;
    /// How far below the centre the two walls stand.
    float wallDrop = 18;
    /// How far right of the centre the floor lies.
    float floorShift = 0;
    /// Of the floor's body, which need not fill its picture.
    float floorThickness = 20;
};

void addBasketFloor(Node& field, Physics& physics, const BasketShape& basket);
void addBasketWalls(Node& field, Physics& physics, const BasketShape& basket);

/// `onFinish` is called once, when the ball first touches the sensor at the bottom of the basket.
void addFinishSensor(Node& field, Physics& physics, const BasketShape& basket,
                     std::function<void()> onFinish);

/// Makes one of the basket's pictures pull the ball in: each coming and going of the ball sets `gravity`.
void addBasketSensor(Node& picture, Physics& physics, float gravity);

}  // namespace kestrune
