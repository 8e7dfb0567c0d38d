#pragma once

#include "engine/draw_list.h"
#include "engine/node.h"

namespace kestrune {

/// A rectangle or a circle. Without a fill it is not seen, but still carries a body or takes touches.
class Shape : public Node {
public:
    Shape(Stage& stage, Figure figure, Vec2 size, Place place) : Node(stage), figure_(figure) {
        setSize(size);
        placeAt(place);
    }

    Colour fill = kTransparent;

private:
    void paint(DrawList& list, const Brush& brush) const override { list.add(figure_, size(), brush, fill); }

    Figure figure_;
};

inline Shape& addRectangle(Node& parent, Vec2 size, Place place, float rotation = 0) {
    auto& shape = parent.add<Shape>(Figure::Rectangle, size, place);
    shape.rotation = rotation;
    return shape;
}

inline Shape& addCircle(Node& parent, float radius, Place place) {
    return parent.add<Shape>(Figure::Ellipse, Vec2{2 * radius, 2 * radius}, place);
}

}  // namespace kestrune
