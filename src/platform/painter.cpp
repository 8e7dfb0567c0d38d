#include "platform/painter.h"

#include <array>
#include <span>

#include "engine/assets.h"

namespace kestrune {
namespace {

// Outlines about the origin, one unit across.
constexpr std::array<Vec2, 4> kSquare{{{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}}};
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
    stretch_ = {{static_cast<float>(width) / kContentArea.size().x, 0},
                {0, static_cast<float>(height) / kContentArea.size().y}};

    SDL_RenderClear(renderer_.get());
    for (const Sprite& sprite : list.sprites()) draw(sprite);
    SDL_RenderPresent(renderer_.get());
    textures_.endFrame();
}

void Painter::draw(const Sprite& sprite) {
    SDL_Texture* texture = textureOf(sprite.content);
    const auto* figure = std::get_if<Figure>(&sprite.content);
    if (texture == nullptr && figure == nullptr) return;

    const auto* picture = std::get_if<const Picture*>(&sprite.content);
    const bool solid = picture != nullptr && (*picture)->opaque && sprite.tint.alpha >= 1;
    if (texture != nullptr)
        SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    const bool round = figure != nullptr && *figure == Figure::Ellipse;
    const auto outline = round ? std::span<const Vec2>(kDisc) : std::span<const Vec2>(kSquare);
    const Transform toWindow = stretch_ * sprite.transform;
    const SDL_Color colour{sprite.tint.red, sprite.tint.green, sprite.tint.blue,
                           static_cast<Uint8>(rounded(sprite.tint.alpha * SDL_ALPHA_OPAQUE))};
    vertices_.clear();
    for (const Vec2 corner : outline) {
        const Vec2 point = toWindow.apply({corner.x * sprite.size.x, corner.y * sprite.size.y});
        vertices_.push_back({{point.x, point.y}, colour, {corner.x + 0.5F, corner.y + 0.5F}});
    }
    const int corners = static_cast<int>(outline.size());
    indices_.clear();
    for (int i = 2; i < corners; ++i) indices_.insert(indices_.end(), {0, i - 1, i});

    clipTo(sprite.clip);
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), corners, indices_.data(),
                       static_cast<int>(indices_.size()));
}

SDL_Texture* Painter::textureOf(const Sprite::Content& content) {
    if (const auto* picture = std::get_if<const Picture*>(&content)) return textures_.of(**picture);
    if (const auto* lettering = std::get_if<Lettering>(&content)) {
        const float steps = std::ceil(std::max(stretch_.xAxis.x, stretch_.yAxis.y) / kTextScaleStep);
        Lettering sharp = *lettering;
        sharp.font.size =
            rounded(static_cast<float>(sharp.font.size) * std::max(1.0F, steps * kTextScaleStep));
        return textures_.of(sharp);
    }
    return nullptr;
}

void Painter::clipTo(const Rect& clip) {
    const Rect area = stretch_.bounds(clip);
    const SDL_Rect pixels{rounded(area.left), rounded(area.top), rounded(area.right) - rounded(area.left),
                          rounded(area.bottom) - rounded(area.top)};
    SDL_RenderSetClipRect(renderer_.get(), clip == kContentArea ? nullptr : &pixels);
}

}  // namespace kestrune
