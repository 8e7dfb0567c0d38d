/*
 * Swallows the ball at one tube and lets it out at another. join gives a tube its walls and, if
 * the record asks for one, a sensor that calls takeBall; takeBall fades the ball out and sets a
 * timer, and endTransit picks the exit or, when none is left before the finish, replays the level.
 * passes_ counts the balls let out by each exit, and whether it is empty also decides which tubes
 * are in service.
 */
#include "levelscene/second/tubes.h"

#include "engine/shape.h"

namespace kestrune::second {
namespace {

constexpr int kEntryChannel = 7;
constexpr int kExitChannel = 8;
constexpr auto kSwallowTime = 100ms;
constexpr auto kTransitTime = 1000ms;

// About the centre of the unturned tube: in the half away from the mouth, so the ball is well inside.
constexpr std::array<Vec2, 4> kSmallIntake{{{-20, 20}, {20, 20}, {20, 100}, {-20, 100}}};
constexpr std::array<Vec2, 4> kBigIntake{{{-60, 50}, {60, 50}, {60, 100}, {-60, 100}}};
constexpr float kWallThickness = 10;

}  // namespace

std::string tubeImage(TubeColour colour) {
    switch (colour) {
        case TubeColour::Blue: return "tubob.png";
        case TubeColour::Yellow: return "tuboc.png";
        case TubeColour::Green: return "tubod.png";
        case TubeColour::Red: return "tuboe.png";
        case TubeColour::Violet: return "tubof.png";
        case TubeColour::Grey: break;
    }
    return "tubox.png";
}

void Tube::slideBy(Vec2 offset) {
    shift = shift + offset;
    picture.position = picture.position + offset;
    for (Node* body : bodies) body->position = body->position + offset;
}

Tube& TubeNetwork::join(const TubeRecord& record, Image& picture) {
    // The sensor's callback and SlidingTube keep references to this element, so it must stay put
    // while further tubes join.
    Tube& tube = tubes_.emplace_back(Tube{record, picture});
    if (record.intake != Intake::None) {
        Node& intake = addRectangle(board_.field, picture.size(), picture.position, picture.rotation);
        board_.physics.addBody(intake, {.kind = BodyKind::Sensor,
                                        .outline = record.intake == Intake::Big ? kBigIntake : kSmallIntake,
                                        .onContact = [this, &tube](ContactPhase) { takeBall(tube); }});
        tube.bodies.push_back(&intake);
    }
    for (const GuideWall& wall : record.walls) {
        Node& side =
            addRectangle(board_.field, {wall.length, kWallThickness}, topLeft(wall.at), wall.rotation);
        board_.physics.addBody(side, {.friction = wall.friction});
        tube.bodies.push_back(&side);
    }
    return tube;
}

bool TubeNetwork::hasPainted(TubeColour colour) const {
    return std::ranges::any_of(
        tubes_, [colour](const Tube& tube) { return tube.record.paint && tube.colour == colour; });
}

void TubeNetwork::coverBall() {
    for (const Tube& tube : tubes_) {
        if (inService(tube)) tube.picture.toFront();
    }
}

void TubeNetwork::leave() {
    board_.app.sounds.stop(kEntryChannel);
    board_.app.sounds.stop(kExitChannel);
}

bool TubeNetwork::inService(const Tube& tube) const {
    // Before the first exit, tubes marked FromFirstExit are out; after it, those marked
    // UntilFirstExit are out.
    return tube.record.service != (passes_.empty() ? Service::FromFirstExit : Service::UntilFirstExit);
}

void TubeNetwork::takeBall(const Tube& entered) {
    if (!board_.ball.inPlay() || !inService(entered)) return;
    Sounds& sounds = board_.app.sounds;
    sounds.stop(kExitChannel);
    sounds.play(sounds.dentro, kEntryChannel);
    Node& ball = board_.ball.takeAway();
    ball.tweenTo({.alpha = 0, .time = kSwallowTime, .onDone = [&ball] { ball.remove(); }});
    // The timer hangs on the field, since the ball's node is removed after 100 ms and the transit
    // takes 1000.
    board_.field.after(kTransitTime, [this, &entered] { endTransit(entered); });
}

void TubeNetwork::endTransit(const Tube& entered) {
    // The first exit that fits wins: of two in the right colour with a limit of 1, the first ball
    // takes the first, the second takes the other, and a third finds none.
    for (const TubeExit& exit : entered.record.exits) {
        // exit.by counts from 1, so 1 means the first of tubes_, and the tubes have to join in the
        // order of the records.
        const Tube& partner = tubes_.at(exit.by - 1);
        const bool usedUp = passes_.contains(&exit) && passes_.at(&exit) == exit.passLimit;
        if (partner.colour != entered.colour || usedUp) continue;
        // The first count ever made also switches inService over for the whole network.
        ++passes_[&exit];
        board_.app.sounds.play(board_.app.sounds.fuori, kExitChannel);
        // The recorded place is that of the unmoved tube: an exit at {600, 200} with a shift of
        // {0, 80} lets the ball out at {600, 280}.
        board_.releaseBall(exit.at + partner.shift, exit.impulse);
        return;
    }
    // A ball that strays in after the finish must not cost the player the result.
    if (board_.phase != Phase::Finished) board_.exits.replay();
}

void addTubes(Board& board, const std::vector<TubeRecord>& records) {
    auto& network = board.add<TubeNetwork>();
    for (const TubeRecord& record : records) {
        // Paint is tested first, so a record with both paint and slide becomes a grey tube.
        if (record.paint) {
            addGreyTube(board, network, record);
        } else if (record.slide) {
            addSlidingTube(board, network, record);
        } else {
            network.join(
                record, addImage(board.field, tubeImage(record.colour), topLeft(record.at), record.rotation));
        }
    }
}

}  // namespace kestrune::second
