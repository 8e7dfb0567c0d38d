#include "shell/state/background.h"

#include <vector>

namespace kestrune {
namespace {

constexpr int kBase = 0;
constexpr std::array kPictures{"bgn.png", "bgn2.png", "bgnn2.png", "bgnn3.png", "bgnn4.png"};

/// The zoom brings a pack's layer down to the middle of the screen.
constexpr float kZoomDrop = 235;
constexpr float kZoomScale = 1.15F;
constexpr auto kChangeTime = 500ms;

constexpr Vec2 restingPlace(int layer) {
    return kContentArea.centre() - Vec2{0, layer == kBase ? 0 : kZoomDrop};
}

/// The layers that a pack sends to the back, one after another. Those after the base layer end up hidden by
/// it.
std::vector<int> sentToBack(int pack) {
    switch (pack) {
        case 1: return {1, kBase, 2};
        case 2: return {2, kBase, 1};
        case 3: return {3, 1, kBase, 2};
        default: return {4, kBase};
    }
}

}  // namespace

Background::Background(Node& root) {
    for (const int layer : {kBase, 4, 3, 2, 1}) {
        const auto index = static_cast<std::size_t>(layer);
        layers_[index] = &addImage(root, kPictures[index], restingPlace(layer));
        if (layer != kBase) hide(layer);
    }
    layerOf(kBase).toBack();
}

void Background::reveal(int pack) {
    for (const int layer : sentToBack(pack)) layerOf(layer).toBack();
    layerOf(pack).tweenTo({.alpha = 1, .time = kChangeTime});
}

void Background::fadeOut(int pack) {
    layerOf(pack).tweenTo({.alpha = 0, .time = kChangeTime});
}

void Background::hide(int pack) {
    layerOf(pack).alpha = 0;
}

void Background::zoom(int pack) {
    moveLayers(pack, kZoomDrop, kZoomScale);
}

void Background::returnToRest(int pack) {
    moveLayers(pack, 0, 1);
}

void Background::moveLayers(int pack, float drop, float scale) {
    for (const int layer : {kBase, pack}) {
        layerOf(layer).tweenTo(
            {.y = restingPlace(layer).y + drop, .scale = scale, .time = kChangeTime, .ease = Ease::ExpoIn});
    }
}

}  // namespace kestrune
