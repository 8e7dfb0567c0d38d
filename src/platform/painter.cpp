/*
 * Draws a frame's sprites as triangles, coloured or textured. present() measures the output, walks
 * the sprites front to back to choose the patches worth drawing, then draws them in list order,
 * back to front. The two passes meet in shown_, which has one element per sprite at the same
 * index. Its texture pointers hold only until textures_.endFrame(), so that call comes last.
 */
#include "platform/painter.h"

#include <array>

#include "engine/assets.h"
#include "platform/patches.h"

namespace kestrune {
namespace {

// A circle of diameter 1 about the origin, in patch coordinates like kWholePicture. Each of the 48
// corners is the one before it turned by 360 / 48 = 7.5 degrees.
const auto kDisc = [] {
    std::array<Vec2, 48> corners;
    const Transform turn = Transform::of({}, 360.0F / corners.size(), {1, 1});
    corners[0] = {0.5F, 0};
    for (std::size_t i = 1; i < corners.size(); ++i) corners[i] = turn.apply(corners[i - 1]);
    return corners;
}();

/// Text is set at the window's resolution in steps of this much, so dragging the window's edge sets few
/// sizes.
constexpr float kTextScaleStep = 0.5F;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Renderer* makeRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, 0);
    if (renderer == nullptr) throw SdlError("cannot draw in the window");
    // Figures have no texture to carry a blend mode, so the renderer's own mode is what makes
    // their alpha count.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    return renderer;
}

}  // namespace

Painter::Painter(SDL_Window& window, Fonts& fonts)
    : renderer_(makeRenderer(window)), textures_(*renderer_, fonts) {}

void Painter::present(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // The two axes stretch separately, so the picture's proportions follow the window's. This has
    // to be set before findWhatIsShown(), which uses it for positions and for font sizes.
    stretch_ = {{static_cast<float>(width) / kContentArea.size().x, 0},
                {0, static_cast<float>(height) / kContentArea.size().y}};

    const std::vector<Sprite>& sprites = list.sprites();
    findWhatIsShown(sprites);
    SDL_RenderClear(renderer_.get());
    for (std::size_t index = 0; index < sprites.size(); ++index) draw(sprites[index], shown_[index]);
    SDL_RenderPresent(renderer_.get());
    textures_.endFrame();
}

const Texture* Painter::textureOf(const Sprite& sprite) {
    if (const auto* picture = std::get_if<const Picture*>(&sprite.content)) return &textures_.of(**picture);
    if (const auto* lettering = std::get_if<Lettering>(&sprite.content)) {
        return &textures_.of(sharpened(*lettering));
    }
    return nullptr;
}

void Painter::findWhatIsShown(const std::vector<Sprite>& sprites) {
    const Rect window = stretch_.bounds(kContentArea);
    occlusion_.clear();
    // Resizing keeps the patch lists that are already there, so their memory serves again from
    // frame to frame.
    shown_.resize(sprites.size());
    // The index is unsigned, so it is tested before it is lowered; an empty list ends the loop at
    // once.
    for (std::size_t index = sprites.size(); index-- > 0;) {
        const Sprite& sprite = sprites[index];
        Shown& shown = shown_[index];
        shown.patches.clear();
        // Fetched even if the sprite turns out to be hidden, which also marks the texture as used
        // in this frame.
        const Texture* texture = shown.texture = textureOf(sprite);
        // Figures are drawn whole: they are neither tested against what is in front nor counted as
        // hiding anything.
        if (texture == nullptr) {
            shown.patches.push_back(kWholePicture);
            continue;
        }
        const Transform toWindow = stretch_ * sprite.transform;
        // A patch outside the clip or the window has an empty intersection with this, and hides()
        // answers true for an empty area, so it is skipped.
        const Rect visible = stretch_.bounds(sprite.clip).intersection(window);
        // A turned or faded picture hides nothing for certain.
        const bool hides = sprite.tint.alpha >= 1 && toWindow.upright();
        for (const Patch& patch : texture->patches) {
            // Patch coordinates times the size give the sprite's own units: on a sprite 200 wide,
            // a patch from -0.5 to 0 spans -100 to 0.
            const Rect scaled{patch.area.left * sprite.size.x, patch.area.top * sprite.size.y,
                              patch.area.right * sprite.size.x, patch.area.bottom * sprite.size.y};
            const Rect covered = toWindow.bounds(scaled).intersection(visible);
            if (occlusion_.hides(covered)) continue;
            // The whole patch is kept although only its visible part was tested; clipTo() cuts off
            // the rest.
            shown.patches.push_back(patch.area);
            if (hides && patch.opaque) occlusion_.cover(covered);
        }
    }
}

void Painter::draw(const Sprite& sprite, const Shown& shown) {
    if (shown.patches.empty()) return;
    vertices_.clear();
    indices_.clear();
    SDL_Texture* pixels = nullptr;
    if (const auto* figure = std::get_if<Figure>(&sprite.content)) {
        if (*figure == Figure::Ellipse) {
            addPolygon(sprite, kDisc);
        } else {
            addPatches(sprite, shown.patches);
        }
    } else {
        pixels = shown.texture->pixels.get();
        // The mode belongs to the texture, which several sprites may share, so it is set again
        // before each draw.
        SDL_SetTextureBlendMode(pixels, sprite.solid() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        addPatches(sprite, shown.patches);
    }
    clipTo(sprite.clip);
    SDL_RenderGeometry(renderer_.get(), pixels, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

Lettering Painter::sharpened(Lettering lettering) const {
    // Takes the larger stretch and rounds it up to the next step, never below 1. A stretch of 1.2
    // gives 3 steps, a scale of 1.5, and turns size 20 into 30; a stretch of 0.4 leaves the size
    // alone.
    const float steps = std::ceil(std::max(stretch_.xAxis.x, stretch_.yAxis.y) / kTextScaleStep);
    const float scale = std::max(1.0F, steps * kTextScaleStep);
    lettering.font.size = rounded(static_cast<float>(lettering.font.size) * scale);
    return lettering;
}

void Painter::addPatches(const Sprite& sprite, std::span<const Rect> patches) {
    for (const Rect& patch : patches) addPolygon(sprite, patch.corners());
}

void Painter::addPolygon(const Sprite& sprite, std::span<const Vec2> outline) {
    const Transform toWindow = stretch_ * sprite.transform;
    const SDL_Color colour{sprite.tint.red, sprite.tint.green, sprite.tint.blue,
                           static_cast<Uint8>(rounded(sprite.tint.alpha * SDL_ALPHA_OPAQUE))};
    const int first = static_cast<int>(vertices_.size());
    for (const Vec2 corner : outline) {
        const Vec2 point = toWindow.apply({corner.x * sprite.size.x, corner.y * sprite.size.y});
        // Patch coordinates run from -0.5 to 0.5 and texture coordinates from 0 to 1, hence the
        // added half.
        vertices_.push_back({{point.x, point.y}, colour, {corner.x + 0.5F, corner.y + 0.5F}});
    }
    // A fan of triangles around the first corner, which is why the outline must be convex. Four
    // corners appended at index 4 give (4, 5, 6) and (4, 6, 7).
    for (int last = first + 2; last < static_cast<int>(vertices_.size()); ++last) {
        indices_.insert(indices_.end(), {first, last - 1, last});
    }
}

void Painter::clipTo(const Rect& clip) {
    const Rect area = stretch_.bounds(clip);
    // Edges are rounded rather than the width, so areas that share an edge still meet. From 10.4
    // to 20.6 becomes 10 to 21, which is 11 wide.
    const SDL_Rect pixels{rounded(area.left), rounded(area.top), rounded(area.right) - rounded(area.left),
                          rounded(area.bottom) - rounded(area.top)};
    // The renderer keeps its clip between draws, so null is passed to lift the one an earlier
    // sprite may have set.
    SDL_RenderSetClipRect(renderer_.get(), clip == kContentArea ? nullptr : &pixels);
}

}  // namespace kestrune
