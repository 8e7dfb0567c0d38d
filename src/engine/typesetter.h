#pragma once

#include <string>

#include "engine/geometry.h"

namespace kestrune {

enum class Typeface { ArtBrush, System };

struct Font {
    Typeface face = Typeface::ArtBrush;
    int size = 0;  // pixels to the em

    friend auto operator<=>(const Font&, const Font&) = default;
};

/// Measures text as the platform will draw it.
class Typesetter {
public:
    virtual ~Typesetter() = default;
    /// The size of one line of UTF-8 text.
    virtual Vec2 measure(const std::string& text, Font font) = 0;
};

}  // namespace kestrune
