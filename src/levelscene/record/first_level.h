#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"

/// The levels of packs 1 and 2. A position names an object's centre, a rotation is in degrees clockwise, and
/// an impulse is in the physics world's own units.
namespace kestrune::first {

/// A platform that the player turns.
struct Rotatable {
    Vec2 at;
    float rotation = 0;
    float friction = 0;
    float bounce = 0;
};

/// A platform that the player cannot change.
struct Fixed {
    Vec2 at;
    float rotation = 0;
    float friction = 0;
    float bounce = 0;
};

/// A platform that the player moves with a finger.
struct Draggable {
    Vec2 at;
    float rotation = 0;
    float friction = 0;
    float bounce = 0;
    /// Otherwise it is drawn at its place among the other objects.
    bool behindBoard = true;
};

/// Where an editor's two side buttons stand, from the centre of the edited platform.
struct EditorOffsets {
    Vec2 left{-123, 56};
    Vec2 right{122, 56};
};

/// A platform whose bounce the player sets.
struct Bouncy {
    Vec2 at;
    float rotation = 0;
    float friction = 0;
    /// The counter at the start of an attempt. The bounce is half of it.
    int counter = 0;
    EditorOffsets editor;
    bool opensOnTouchDown = false;
};

enum class GateStyle { Slide, Swing, Dissolve };

/// Two blocks that bar the basket until the ball has flown through a ring.
struct RingGate {
    GateStyle style = GateStyle::Slide;
    /// Of the ring. Unturned, the ball passes it downward.
    Vec2 at;
    float rotation = 0;
    /// The ring's two solid edges.
    std::array<Vec2, 2> rims;
    float rimRotation = 0;
    Vec2 sensor;
    /// The stars are drawn over the ring, not under it.
    bool behindStars = false;
};

/// How hard the exit whirl throws the ball in each direction.
struct ExitImpulses {
    float up = 1300;
    float left = 1300;
    float right = 1300;
    float down = 1300;
};

/// A whirl that swallows the ball, and one that throws it out in the direction that the player chose.
struct Whirls {
    Vec2 entry;
    Vec2 exit;
    ExitImpulses impulses;
};

/// An unseen wall that keeps the ball inside a tube.
struct GuideWall {
    Vec2 at;
    float rotation = 0;
    float length = 0;
};

struct Tube {
    Vec2 at;
    float rotation = 0;
    std::array<GuideWall, 2> walls;
};

struct Throw {
    Vec2 at;
    Vec2 impulse;
};

/// A one-way pair of tubes.
struct Tubes {
    Tube entry;
    Tube exit;
    /// The ball that leaves the exit tube.
    Throw ball;
    Duration transit{};
};

using PlacedObject = std::variant<Rotatable, Fixed, Draggable, Bouncy, RingGate, Whirls, Tubes>;

/// Something the player does that a tutorial picture can answer.
enum class Cue {
    RotateEditorOpened,
    BounceEditorOpened,
    DirectionEditorOpened,
    Turned,
    Confirmed,
    DragBegun
};

struct Fade {
    Cue on{};
    float alpha = 0;
    Duration time{};
    Duration delay{};
    /// Shows the picture again even after the launch has hidden it, and fades it in from transparent.
    bool shows = false;
};

constexpr Fade fadesIn(Cue on, Duration time, Duration delay = {}) {
    return {on, 1, time, delay};
}

/// Unlike a plain fade-in, this one also brings the picture back during the flight.
constexpr Fade showsAndFadesIn(Cue on, Duration time) {
    return {on, 1, time, {}, true};
}

constexpr Fade fadesOut(Cue on, Duration time = 200ms) {
    return {on, 0, time};
}

constexpr Fade goesAtOnce(Cue on) {
    return fadesOut(on, {});
}

struct Tutorial {
    int number = 0;
    Vec2 at;
    /// The fade-in at the start of an attempt. With none, the picture waits for a cue.
    std::optional<Duration> appears = 500ms;
    std::vector<Fade> fades;
    bool behindBoard = false;
};

struct Launcher {
    Vec2 at;
    /// Unturned, it fires downward.
    float rotation = 0;
    /// How far below the tube its front is drawn.
    float frontDrop = 0;
    /// The y to which it withdraws at the launch.
    std::optional<float> slidesToY;
};

struct Basket {
    Vec2 at;
    /// How far below its centre the walls stand.
    float wallDrop = 18;
    /// The gravity once the ball has touched the basket.
    float gravity = 40;
    /// It is the front picture that feels the ball, not the back one.
    bool sensorOnFront = false;
};

enum class Side { Above, Below };

struct FirstLevel {
    Launcher launcher;
    Throw ball;
    Basket basket;
    std::array<Vec2, 3> stars;
    /// Drawn in this order, later in front.
    std::vector<PlacedObject> objects;
    std::vector<Tutorial> tutorials;
    Side pauseMenuFrom = Side::Above;
    /// The font size of the finish screen's next button.
    int nextLabelSize = 55;
    /// The x beyond which the ball is lost.
    float rightBound = 1500;
    bool mainMenuHidesPackLayer = false;
    /// The main-menu button sounds the menus' tick in place of the click.
    bool mainMenuTicks = false;
};

}  // namespace kestrune::first
