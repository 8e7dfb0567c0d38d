#include "levelscene/common/outlines.h"
#include "levelscene/first/gadget.h"

namespace kestrune::first {
namespace {

/// Follows the finger at any time and to any place. It has no editor, so it never holds up play.
class DraggablePlatform : public Gadget {
public:
    DraggablePlatform(Board& board, const Draggable& record)
        : board_(board),
          platform_(addImage(record.behindBoard ? board.underlay : board.pieces, "piatt4.png", record.at,
                             record.rotation)) {
        platform_.onTouch = [this](const Touch& touch) {
            follow(touch);
            return true;
        };
        board.physics.addBody(platform_,
                              platformBody(record.friction, record.bounce, board.singleUse(platform_)));
    }

private:
    void follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            mark_ = platform_.position;
            platform_.takeTouchFocus();
            board_.tutorials.answer(Cue::DragBegun);
        } else if (touch.over()) {
            mark_.reset();
        } else if (mark_) {
            platform_.position = *mark_ + (touch.point - touch.start);
        }
    }

    Board& board_;
    Node& platform_;
    /// Where the platform stood when the drag under way began.
    std::optional<Vec2> mark_;
};

}  // namespace

std::unique_ptr<Gadget> makeGadget(Board& board, const Draggable& record) {
    return std::make_unique<DraggablePlatform>(board, record);
}

}  // namespace kestrune::first
