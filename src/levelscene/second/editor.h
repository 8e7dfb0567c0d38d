#pragma once

#include "engine/button.h"
#include "levelscene/second/board.h"

namespace kestrune::second {

/// The top-left corner of the play button, and of the cover that an open editor lays over it.
constexpr Vec2 kPlayButtonAt{20, 640};

/// The frame of every editor. While it is open it holds the play interlock and shows its controls.
/// Any number may be open at once.
class Editor {
public:
    explicit Editor(Board& board) : board_(board) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    /// Makes the piece that is edited. A tap on it opens the editor, and `setup.action` adds the controls.
    HandButton& addOpener(HandButtonSetup setup, float rotation = 0);

    void open();
    void close();

    // Only while the editor is open:

    /// `image` is a name without its ending: "plus" stands for "plus.png" and the pressed "plusp.png".
    void addButton(std::string_view image, Vec2 at, Vec2 reach, std::function<void()> action,
                   float rotation = 0);
    void moveControls(Vec2 offset);

private:
    Board& board_;
    /// Null while the editor is closed.
    Ref<Node> controls_;
    Ref<Node> playCover_;
};

}  // namespace kestrune::second
