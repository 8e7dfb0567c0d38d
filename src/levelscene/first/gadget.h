#pragma once

#include <memory>

#include "levelscene/first/board.h"

namespace kestrune::first {

/// A placed object at work. It puts its pictures and bodies on the board when it is made; from then on it is
/// driven by touches and contacts of its own, and by the launch.
class Gadget {
public:
    Gadget() = default;
    Gadget(const Gadget&) = delete;
    Gadget& operator=(const Gadget&) = delete;
    virtual ~Gadget() = default;

    /// The launch has begun, and the ball is not made yet.
    virtual void beforeBall() {}
    /// The ball and the basket's front have just been made, and the ball has not moved yet.
    virtual void launch() {}
};

// One for each kind of PlacedObject, each in a file of its own.
std::unique_ptr<Gadget> makeGadget(Board& board, const Rotatable& record);
std::unique_ptr<Gadget> makeGadget(Board& board, const Fixed& record);
std::unique_ptr<Gadget> makeGadget(Board& board, const Draggable& record);
std::unique_ptr<Gadget> makeGadget(Board& board, const Bouncy& record);
std::unique_ptr<Gadget> makeGadget(Board& board, const RingGate& record);
std::unique_ptr<Gadget> makeGadget(Board& board, const Whirls& record);
std::unique_ptr<Gadget> makeGadget(Board& board, const Tubes& record);

}  // namespace kestrune::first
