#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"

// A level of packs 3 and 4, as plain data.
//
// A point called `at` is the top-left corner of the unturned picture, and an offset leads from one picture's
// centre to another's corner. A place that something moves to is a centre. Rotations are degrees clockwise
// about the centre. Whatever is listed later is drawn in front.

namespace kestrune::second {

/// Where a centre moves to. A coordinate that is left out stays as it is.
struct SlideGoal {
    std::optional<float> x;
    std::optional<float> y;
};

enum class PlatformKind { Rotatable, Fixed, Bounce, Draggable, Phase };

struct PlatformRecord {
    /// 1 to 4. The usual sound channel and the usual confirm button follow from it.
    int slot = 1;
    PlatformKind kind = PlatformKind::Fixed;
    Vec2 at;
    float rotation = 0;
    float friction = 0;
    /// Of a bounce platform: where its editor starts, a multiple of 0.5.
    float bounce = 0;
    int hitChannel = 14 + slot;
    /// How far the finger may stray from the centre of an editor's button.
    float confirmReach = slot == 1 ? 23.0F : 25.0F;
    Vec2 rightButtonReach{20, 30};
};

enum class TubeColour { Grey, Blue, Yellow, Green, Red, Violet };

/// The sensor deep inside a tube that takes the ball.
enum class Intake { None, Small, Big };

/// The part of a flight in which a tube takes the ball and is drawn in front of it.
enum class Service { Throughout, UntilFirstExit, FromFirstExit };

/// An unseen wall, 10 px thick, that lines one side of a tube's mouth.
struct GuideWall {
    Vec2 at;
    float length = 200;
    float rotation = 0;
    float friction = 10;
};

/// A way out for a ball that has entered a tube. It is open while both tubes have the same colour.
struct TubeExit {
    /// The tube that the ball leaves by, counted from 1.
    int by = 1;
    /// Of the new ball. It moves along with a sliding tube, and need not lie at the mouth.
    Vec2 at;
    Vec2 impulse;
    /// How often it may be taken in one attempt.
    std::optional<int> passLimit;
};

/// The colour choice of a grey tube.
struct TubePaint {
    struct Choice {
        TubeColour colour = TubeColour::Grey;
        Vec2 slideTo;
    };

    /// Where both buttons set out from.
    Vec2 at;
    std::vector<Choice> choices;
    /// Where the tube goes to be painted, out of sight.
    SlideGoal hideAt;
    /// A tube with this mark refuses a colour that another grey tube has been given.
    std::optional<Vec2> refusalMarkAt;
};

/// The editor of a sliding tube.
struct TubeSlide {
    struct Arrow {
        Vec2 offset;
        float rotation = 0;
    };

    Vec2 step;
    int mostSteps = 0;
    Arrow stepArrow;
    Arrow backArrow;
    Vec2 confirmOffset;
};

struct TubeRecord {
    TubeColour colour = TubeColour::Grey;
    Vec2 at;
    /// Unturned, the mouth points up.
    float rotation = 0;
    Intake intake = Intake::Small;
    Service service = Service::Throughout;
    std::vector<GuideWall> walls;
    /// The ball takes the first that is open. If none is, the level restarts.
    std::vector<TubeExit> exits;
    std::optional<TubePaint> paint;
    std::optional<TubeSlide> slide;
};

struct WhirlPairRecord {
    Vec2 entryAt;
    float entryRadius = 50;
    Vec2 exitAt;
};

/// Something that the player does to the board.
enum class Use {
    PlatformEditorOpened,
    PlatformEditorClosed,
    BouncePlatformTouched,
    PhasePlatformTouched,
    TubeEditorOpened,
    ColourChoiceOpened,
    ColourPressed,
    PlayTouched,
    Launch,
};

struct TutorialRecord {
    int number = 0;
    Vec2 at;
    float rotation = 0;
    /// In and out alike.
    Duration fade = 500ms;
    /// Only its first occurrence counts. With none, the picture is there from the start.
    std::optional<Use> shownBy;
    std::vector<Use> fadedBy;
    Use removedBy = Use::Launch;
};

struct CountdownRecord {
    int seconds = 0;
    /// With fewer ticks than seconds, some of the time bonus is never lost.
    int ticks = seconds;
};

struct LauncherRecord {
    Vec2 at;
    /// Unturned, the mouth points down.
    float rotation = 0;
    SlideGoal slideTo;
};

struct BallRecord {
    Vec2 at;
    Vec2 impulse;
    bool fadesIn = true;
};

struct BasketRecord {
    Vec2 at;
    /// From the basket's left edge to its floor's.
    float floorOffset = -25;
    /// Set by each touch of the basket's picture.
    float gravity = 40;
    float finishGravity = 50;
};

struct SecondLevel {
    std::string_view backdrop = "bg3.png";
    CountdownRecord countdown;
    LauncherRecord launcher;
    BallRecord ball;
    BasketRecord basket;
    /// Their top-left corners, in the order of their places in the HUD.
    std::array<Vec2, 3> stars;
    std::vector<PlatformRecord> platforms;
    std::vector<TubeRecord> tubes;
    std::optional<WhirlPairRecord> whirls;
    std::vector<TutorialRecord> tutorials;
    /// A finish without any editor having been opened earns an achievement and ten seconds of time bonus.
    bool noEditBonus = false;
};

}  // namespace kestrune::second
