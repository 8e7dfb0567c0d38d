/*
 * Lets the player turn a platform in fixed steps. Its body is made at once with the friction and
 * bounce of the record, and only the rotation changes later. A tap opens the shared editor, whose
 * side buttons call turn() with opposite signs.
 */
#include "levelscene/common/outlines.h"
#include "levelscene/first/gadget.h"

namespace kestrune::first {
namespace {

class RotatablePlatform : public Gadget {
public:
    RotatablePlatform(Board& board, const Rotatable& record)
        : board_(board),
          platform_(addKitButton(board.pieces,
                                 {.image = "piatt1.png", .at = record.at, .action = [this] { edit(); }})) {
        platform_.rotation = record.rotation;
        board.physics.addBody(platform_,
                              platformBody(record.friction, record.bounce, board.singleUse(platform_)));
    }

private:
    void edit() {
        // The default offsets serve every platform of this kind, while a bouncy platform takes its
        // own from the record.
        constexpr EditorOffsets kOffsets;
        const Vec2 centre = platform_.position;
        board_.editor.openAround(centre, Cue::RotateEditorOpened,
                                 {.image = "rot1.png",
                                  .pressedImage = "rot1p.png",
                                  .at = centre + kOffsets.left,
                                  .action = [this] { turn(kRotateStep); }},
                                 {.image = "rot2.png",
                                  .pressedImage = "rot2p.png",
                                  .at = centre + kOffsets.right,
                                  .action = [this] { turn(-kRotateStep); }});
    }

    // Steps add up without limit or wrapping, so the angle can pass 360 degrees or fall below 0.
    // Each press answers the tutorial cue, not just the first.
    void turn(float degrees) {
        platform_.rotation += degrees;
        board_.tutorials.answer(Cue::Turned);
    }

    Board& board_;
    Node& platform_;
};

}  // namespace

std::unique_ptr<Gadget> makeGadget(Board& board, const Rotatable& record) {
    return std::make_unique<RotatablePlatform>(board, record);
}

}  // namespace kestrune::first
