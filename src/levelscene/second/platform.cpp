/*
 * Carries out the single hit that platforms share and picks the class for each kind of record.
 * makeSolid gives a picture a body that reports to onContact; the first contact plays the sound
 * and starts a fade, and the body goes when the fade ends. Kinds with an editor call addControls
 * to fill it.
 */
#include "levelscene/second/platform.h"

#include <utility>

#include "levelscene/common/outlines.h"

namespace kestrune::second {
namespace {

/// The platform stays solid for this long after its first contact, which is what deflects the ball.
constexpr auto kGiveWayTime = 100ms;

// The offsets count from the platform's centre and do not turn with it: at {400, 300} the confirm
// lies at {365, 410}.
constexpr Vec2 kConfirmOffset{-35, 110};
constexpr Vec2 kLeftButtonOffset{-150, 56};
constexpr Vec2 kRightButtonOffset{75, 56};
constexpr Vec2 kLeftButtonReach{20, 30};

class FixedPlatform : public SingleUsePlatform {
public:
    FixedPlatform(Board& board, const PlatformRecord& record) : SingleUsePlatform(board, record) {
        makeSolid(addImage(board.field, "piatt2.png", topLeft(record.at), record.rotation), record.bounce);
    }
};

}  // namespace

void SingleUsePlatform::makeSolid(Node& picture, float bounce) {
    // The bounce is an argument and not read from the record, so a kind can pass a value of its
    // own.
    board_.physics.addBody(picture, platformBody(record_.friction, bounce,
                                                 [this, &picture](ContactPhase) { onContact(picture); }));
}

void SingleUsePlatform::onContact(Node& picture) {
    // The end of the same contact, or another before the platform has given way, is still the one hit,
    // whose knock plays on.
    if (std::exchange(wasHit_, true)) return;
    board_.app.sounds.play(board_.app.sounds.bounce, record_.hitChannel);
    // The picture is faded and not removed, since derived classes go on holding references to it.
    picture.tweenTo({.alpha = 0, .time = kGiveWayTime, .onDone = [this, &picture] {
                         board_.physics.removeBody(picture);
                     }});
}

void SingleUsePlatform::addControls(Editor& editor, const Node& picture, EditorButton left,
                                    EditorButton right) {
    board_.report(Use::PlatformEditorOpened);
    const Vec2 centre = picture.position;
    editor.addButton("conf", centre + kConfirmOffset, {record_.confirmReach, record_.confirmReach},
                     [this, &editor] {
                         editor.close();
                         board_.report(Use::PlatformEditorClosed);
                     });
    editor.addButton(left.image, centre + kLeftButtonOffset, kLeftButtonReach, std::move(left.action));
    editor.addButton(right.image, centre + kRightButtonOffset, record_.rightButtonReach,
                     std::move(right.action));
}

void addPlatform(Board& board, const PlatformRecord& record) {
    switch (record.kind) {
        case PlatformKind::Fixed: board.add<FixedPlatform>(record); break;
        case PlatformKind::Rotatable: addRotatablePlatform(board, record); break;
        case PlatformKind::Bounce: addBouncePlatform(board, record); break;
        case PlatformKind::Draggable: addDraggablePlatform(board, record); break;
        case PlatformKind::Phase: addPhasePlatform(board, record); break;
    }
}

}  // namespace kestrune::second
