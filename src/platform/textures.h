#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "platform/fonts.h"
#include "platform/patches.h"
#include "platform/sdl.h"

namespace kestrune {

struct Texture {
    /// Null, and without patches, for a text that covers no pixel.
    Handle<SDL_Texture, SDL_DestroyTexture> pixels;
    /// The parts that are worth drawing.
    std::vector<Patch> patches;
};

/// Makes each picture and each text into a texture once, and keeps those that were drawn most recently.
class Textures {
public:
    Textures(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // Both hold until endFrame().
    const Texture& of(const Picture& picture);
    const Texture& of(const Lettering& lettering);

    /// Lets go of the textures that have gone unused longest, until the rest fit the budget.
    void endFrame();
    void clear();

private:
    struct Entry {
        Texture texture;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    /// A text and its font, or a picture's name and no font.
    using Key = std::pair<std::string, Font>;

    template <class MakeSurface>
    const Texture& findOrMake(Key key, MakeSurface makeSurface);

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace kestrune
