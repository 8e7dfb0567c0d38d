#pragma once

#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/typesetter.h"

namespace kestrune {

constexpr Font artBrush(int size) {
    return {Typeface::ArtBrush, size};
}

constexpr Font systemFont(int size) {
    return {Typeface::System, size};
}

/// One line of text.
class Text : public Node {
public:
    Text(Stage& stage, std::string_view text, Font font, Place place);

    Colour colour = kWhite;
    /// Raised from its ground by a shadow.
    bool embossed = false;

    /// Shows another text about the same centre.
    void show(std::string_view text);

private:
    void paint(DrawList& list, const Brush& brush) const override;

    std::string text_;
    Font font_;
};

inline Text& addText(Node& parent, std::string_view text, Font font, Place place) {
    return parent.add<Text>(text, font, place);
}

}  // namespace kestrune
