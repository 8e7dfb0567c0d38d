#pragma once

#include "engine/button.h"
#include "levelscene/first/tutorials.h"

namespace kestrune::first {

/// The one editor of a level, whichever piece it serves. While it is open, play and other editors wait.
class Editor {
public:
    Editor(Node& layer, Tutorials& tutorials) : layer_(layer), tutorials_(tutorials) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    bool isOpen() const { return static_cast<bool>(controls_); }

    /// Gives the group for the editor's controls, which lasts until close(), or null if it is open already.
    Node* open(Cue cue);
    void close();

    /// Opens with a confirm button under `platform` and, a moment later, the two side buttons.
    void openAround(Vec2 platform, Cue cue, KitButtonSetup left, KitButtonSetup right);

private:
    void confirm();

    Node& layer_;
    Tutorials& tutorials_;
    Ref<Node> controls_;
    /// The confirm button fades in only the first time.
    bool confirmSeen_ = false;
};

}  // namespace kestrune::first
