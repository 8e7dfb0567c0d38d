#pragma once

#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "platform/occlusion.h"
#include "platform/patches.h"
#include "platform/sdl.h"
#include "platform/textures.h"

namespace kestrune {

/// Draws frames into a window, with the content area stretched over all of it.
class Painter {
public:
    Painter(SDL_Window& window, Fonts& fonts);

    void present(const DrawList& list);
    /// To be called when the graphics device has lost its textures.
    void forgetTextures() { textures_.clear(); }

private:
    /// The texture of a picture or a text; null for a figure.
    const Texture* textureOf(const Sprite& sprite);
    /// Front to back: the patches of each sprite that nothing in front of them hides.
    void findWhatIsShown(const std::vector<Sprite>& sprites);
    struct Shown {
        /// Null for a figure.
        const Texture* texture = nullptr;
        std::vector<Rect> patches;
    };
    void draw(const Sprite& sprite, const Shown& shown);
    /// The same text in a font size that suits the window's resolution.
    Lettering sharpened(Lettering lettering) const;
    void addPatches(const Sprite& sprite, std::span<const Rect> patches);
    /// `outline` is convex, and in the coordinates of a patch.
    void addPolygon(const Sprite& sprite, std::span<const Vec2> outline);
    void clipTo(const Rect& clip);

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Textures textures_;
    /// From content coordinates to the window's pixels.
    Transform stretch_;
    Occlusion occlusion_;
    /// For each sprite of the frame, the patches to draw.
    std::vector<Shown> shown_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace kestrune
