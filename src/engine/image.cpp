/*
 * Draws a picture from the stage's assets as a node. show() looks the picture up and gives the
 * node its size, which paint() passes on.
 */
#include "engine/image.h"

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/stage.h"

namespace kestrune {

Image::Image(Stage& stage, std::string_view name, Place place) : Node(stage) {
    show(name);
    // Comes after show(), because the centre is worked out from the size set there.
    placeAt(place);
}

void Image::show(std::string_view name) {
    picture_ = &stage().assets().picture(name);
    setSize(picture_->size);
}

std::string_view Image::name() const {
    return picture_->name;
}

void Image::paint(DrawList& list, const Brush& brush) const {
    list.add(picture_, size(), brush);
}

Image& addImage(Node& parent, std::string_view name, Place place, float rotation) {
    auto& image = parent.add<Image>(name, place);
    image.rotation = rotation;
    return image;
}

}  // namespace kestrune
