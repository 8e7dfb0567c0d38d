/*
 * Draws a line of text from its own copy of the string, and has the typesetter measure it again
 * each time the string changes.
 */
#include "engine/text.h"

#include "engine/stage.h"

namespace kestrune {
namespace {

// The light comes from above, as in the pictures.
constexpr Vec2 kEmbossOffset{1, 3};
constexpr Colour kEmbossShadow{16, 12, 40, 0.55F};

}  // namespace

Text::Text(Stage& stage, std::string_view text, Font font, Place place) : Node(stage), font_(font) {
    show(text);
    placeAt(place);
}

void Text::show(std::string_view text) {
    text_ = text;
    setSize(stage().typesetter().measure(text_, font_));
}

void Text::paint(DrawList& list, const Brush& brush) const {
    const Lettering lettering{text_, font_};
    if (embossed) {
        Brush lowered = brush;
        // The offset is taken in the text's own coordinates and only the origin moves, so on a
        // turned text the shadow is displaced along the text's own axes.
        lowered.transform.origin = brush.transform.apply(kEmbossOffset);
        list.add(lettering, size(), lowered, kEmbossShadow);
    }
    list.add(lettering, size(), brush, colour);
}

}  // namespace kestrune
