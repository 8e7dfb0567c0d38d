#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace kestrune {

class Assets;
class Typesetter;

/// The display tree, and the clock that moves it.
class Stage {
public:
    Stage(Assets& assets, Typesetter& typesetter) : assets_(assets), typesetter_(typesetter) {}

    Node& root() { return root_; }
    const Node& root() const { return root_; }
    TouchRouter& touches() { return touches_; }
    Assets& assets() const { return assets_; }
    Typesetter& typesetter() const { return typesetter_; }
    Duration now() const { return now_; }

    /// Lets one frame pass for the timers, then for the tweens.
    void advance() {
        now_ += kFrame;
        timers_.advance(now_);
        tweens_.advance(now_);
    }

    /// Frees the removed objects. Call it only while no handler runs.
    void freeRemoved() { removed_.clear(); }

private:
    friend class Node;

    void freeLater(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

    Assets& assets_;
    Typesetter& typesetter_;
    Duration now_{};
    Timers timers_;
    Tweens tweens_;
    Node root_{*this};
    TouchRouter touches_{root_};
    std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace kestrune
