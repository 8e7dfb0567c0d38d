#pragma once

#include "levelscene/record/second_level.h"

namespace kestrune::second {

/// A piece of the board. Its constructor makes its objects, and it lasts for one attempt.
class Gadget {
public:
    Gadget() = default;
    Gadget(const Gadget&) = delete;
    Gadget& operator=(const Gadget&) = delete;
    virtual ~Gadget() = default;

    /// The level has arrived on the screen.
    virtual void enter() {}
    /// The player has done something, to this gadget or another.
    virtual void notice(Use /*use*/) {}
    /// Editing is over, and the ball is about to be made.
    virtual void launch() {}
    /// A ball has been made in front of everything. Whatever it can pass into comes forward again.
    virtual void coverBall() {}
    virtual void leave() {}
};

}  // namespace kestrune::second
