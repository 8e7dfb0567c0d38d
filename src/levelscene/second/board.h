#pragma once

#include <memory>
#include <vector>

#include "levelscene/common/ball.h"
#include "levelscene/common/level_exits.h"
#include "levelscene/second/gadget.h"

namespace kestrune::second {

enum class Phase {
    Editing,
    /// From the press of the pause button until the menu has slid away again.
    Paused,
    Flying,
    /// The ball has touched the finish sensor. It flies on, but can no longer be lost.
    Finished,
};

/// The gadgets of one attempt, and all that they share.
class Board {
public:
    Board(App& app, Node& field, Physics& physics, const LevelExits& exits);

    /// Makes a gadget in front of the others.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto gadget = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& added = *gadget;
        gadgets_.push_back(std::move(gadget));
        return added;
    }

    void enter();
    void report(Use use);
    void launch(const BallRecord& record);
    /// Throws a new ball from the top-left corner `at`.
    void releaseBall(Vec2 at, Vec2 impulse, bool fadesIn = true);
    void leave();

    /// The play interlock: neither a launch nor a drag while any editor is open.
    bool anyEditorOpen() const { return openEditors_ > 0; }
    bool wasEdited() const { return wasEdited_; }

    App& app;
    Node& field;
    Physics& physics;
    const LevelExits& exits;
    Ball ball;
    Phase phase = Phase::Editing;
    int starsTaken = 0;

private:
    friend class Editor;

    void onOutOfBounds() const;
    void onStuck() const;

    std::vector<std::unique_ptr<Gadget>> gadgets_;
    int openEditors_ = 0;
    bool wasEdited_ = false;
};

}  // namespace kestrune::second
