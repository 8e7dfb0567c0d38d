/*
 * Keeps textures for pictures and texts in one map, making each on first use. Every lookup stamps
 * its entry with the current frame number, and endFrame() uses the stamps to drop the least
 * recently used entries before it moves on to the next frame. The references handed out point into
 * the map's entries, so they last until the entry is erased.
 */
#include "platform/textures.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/assets.h"
#include "platform/patches.h"

namespace kestrune {
namespace {

/// Room for the background layers and several screens, so that neither a restart nor a step back loads again.
constexpr std::size_t kBudgetBytes = std::size_t{56} << 20U;
constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

template <class MakeSurface>
const Texture& Textures::findOrMake(Key key, MakeSurface makeSurface) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Entry entry;
        // A text without pixels gives no surface. Its empty entry is stored all the same, so it is
        // not rendered again at each lookup.
        if (const Surface surface = makeSurface()) {
            SDL_Texture* pixels = SDL_CreateTextureFromSurface(&renderer_, surface.get());
            if (pixels == nullptr) throw SdlError("cannot draw " + key.first);
            SDL_SetTextureScaleMode(pixels, SDL_ScaleModeLinear);
            entry.texture.pixels.reset(pixels);
            entry.texture.patches = visiblePatches(*surface);
            entry.bytes = kBytesPerPixel * static_cast<std::size_t>(surface->w * surface->h);
        }
        bytes_ += entry.bytes;
        // The key is moved from only here, after the error message above has had its use of it.
        found = entries_.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture;
}

const Texture& Textures::of(const Picture& picture) {
    return findOrMake({picture.name, {}}, [&] {
        Surface surface(IMG_Load(picture.file.c_str()));
        if (!surface) throw AssetError(picture.file, IMG_GetError());
        return surface;
    });
}

const Texture& Textures::of(const Lettering& lettering) {
    const std::string text(lettering.text);
    return findOrMake({text, lettering.font}, [&] { return fonts_.render(text, lettering.font); });
}

void Textures::endFrame() {
    while (bytes_ > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
        // If even the oldest entry was used in this frame, so were all the others. The cache then
        // stays over budget rather than reload the same textures each frame.
        if (oldest->second.lastUsed == frame_) break;
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    ++frame_;
}

void Textures::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace kestrune
