#include "platform/fonts.h"

namespace kestrune {

Fonts::Fonts(const Assets& assets)
    : artBrushFile_(assets.file("ArtBrush.ttf")), systemFile_(assets.file("System.ttf")) {
    if (TTF_Init() != 0) throw SdlError("cannot set text");
}

Fonts::~Fonts() {
    opened_.clear();
    TTF_Quit();
}

Vec2 Fonts::measure(const std::string& text, Font font) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(open(font), text.c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Surface Fonts::render(const std::string& text, Font font) {
    return Surface(TTF_RenderUTF8_Blended(open(font), text.c_str(), {255, 255, 255, 255}));
}

TTF_Font* Fonts::open(Font font) {
    auto& opened = opened_[font];
    if (!opened) {
        const std::string& file = font.face == Typeface::ArtBrush ? artBrushFile_ : systemFile_;
        opened.reset(TTF_OpenFont(file.c_str(), font.size));
        if (!opened) throw AssetError(file, TTF_GetError());
        // Unhinted, a text has the same proportions at every size, and so in every size of window.
        TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
    }
    return opened.get();
}

}  // namespace kestrune
