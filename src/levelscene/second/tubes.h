#pragma once

#include <deque>
#include <map>

#include "levelscene/second/board.h"

namespace kestrune::second {

std::string tubeImage(TubeColour colour);

/// A teleport tube as it stands in this attempt.
struct Tube {
    const TubeRecord& record;
    Image& picture;
    /// The intake and the guide walls. They stand apart from the picture, which leaves to be painted.
    std::vector<Node*> bodies;
    TubeColour colour = record.colour;
    /// How far the player has slid it.
    Vec2 shift;

    void slideBy(Vec2 offset);
};

/// The teleport tubes of a board, and the ball's transits between them.
class TubeNetwork : public Gadget {
public:
    explicit TubeNetwork(Board& board) : board_(board) {}

    /// Joins a tube to the network. Its picture is the caller's to make, since some take touches.
    Tube& join(const TubeRecord& record, Image& picture);
    /// Whether the player has given this colour to a grey tube.
    bool hasPainted(TubeColour colour) const;

    void coverBall() override;
    void leave() override;

private:
    bool inService(const Tube& tube) const;
    void takeBall(const Tube& entered);
    void endTransit(const Tube& entered);

    Board& board_;
    std::deque<Tube> tubes_;
    /// How often each exit has been taken. One that never was is not listed.
    std::map<const TubeExit*, int> passes_;
};

void addTubes(Board& board, const std::vector<TubeRecord>& records);

void addGreyTube(Board& board, TubeNetwork& network, const TubeRecord& record);
void addSlidingTube(Board& board, TubeNetwork& network, const TubeRecord& record);

}  // namespace kestrune::second
