#pragma once

#include <array>

#include "engine/image.h"
#include "shell/state/level_id.h"

namespace kestrune {

/// The layers that outlive every scene: the base layer `bg`, and the scenery `bg1` to `bg4` of the packs.
class Background {
public:
    explicit Background(Node& root);

    /// Puts a pack's layer behind the scenes and fades it in.
    void reveal(int pack);
    void fadeOut(int pack);
    void hide(int pack);

    /// Moves `bg` and the pack's layer to where they stand while a level is played.
    void zoom(int pack);
    /// Moves them back to rest, from wherever they are.
    void returnToRest(int pack);

private:
    Image& layerOf(int pack) const { return *layers_.at(static_cast<std::size_t>(pack)); }
    void moveLayers(int pack, float drop, float scale);

    /// `bg`, then `bg1` to `bg4`.
    std::array<Image*, kPacks + 1> layers_{};
};

}  // namespace kestrune
