#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/assets.h"
#include "engine/typesetter.h"
#include "platform/sdl.h"

namespace kestrune {

/// The game's two typefaces at every size in use. Needs no window.
class Fonts : public Typesetter {
public:
    explicit Fonts(const Assets& assets);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() override;

    Vec2 measure(const std::string& text, Font font) override;
    /// White on transparent, to be stretched to the measured size. Null if the text covers no pixel.
    Surface render(const std::string& text, Font font);

private:
    /// A font file, held in memory: FreeType would otherwise go back to the disk for glyph after glyph.
    struct File {
        explicit File(std::string location);

        std::string path;
        std::size_t size = 0;
        Handle<void, SDL_free> bytes;
    };

    TTF_Font* open(Font font);

    File artBrushFile_;
    File systemFile_;
    std::map<Font, Handle<TTF_Font, TTF_CloseFont>> opened_;
};

}  // namespace kestrune
