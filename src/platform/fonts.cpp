#include "platform/fonts.h"

namespace kestrune {
namespace {

/// The layouts allow a digit of the system typeface 0.54 em, and DejaVu Sans takes 0.64, so it is condensed.
constexpr float kSystemWidth = 0.85F;

}  // namespace

Fonts::File::File(std::string location)
    : path(std::move(location)), bytes(SDL_LoadFile(path.c_str(), &size)) {
    if (!bytes) throw AssetError(path, SDL_GetError());
}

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
    const float narrowing = font.face == Typeface::System ? kSystemWidth : 1;
    return {static_cast<float>(width) * narrowing, static_cast<float>(height)};
}

Surface Fonts::render(const std::string& text, Font font) {
    return Surface(TTF_RenderUTF8_Blended(open(font), text.c_str(), {255, 255, 255, 255}));
}

TTF_Font* Fonts::open(Font font) {
    auto& opened = opened_[font];
    if (!opened) {
        const File& file = font.face == Typeface::ArtBrush ? artBrushFile_ : systemFile_;
        SDL_RWops* source = SDL_RWFromConstMem(file.bytes.get(), static_cast<int>(file.size));
        opened.reset(TTF_OpenFontRW(source, /*freesrc=*/1, font.size));
        if (!opened) throw AssetError(file.path, TTF_GetError());
        // Unhinted, a text has the same proportions at every size, and so in every size of window.
        TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
    }
    return opened.get();
}

}  // namespace kestrune
