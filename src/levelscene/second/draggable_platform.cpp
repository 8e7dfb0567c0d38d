#include "levelscene/second/platform.h"

namespace kestrune::second {
namespace {

/// A platform that follows the finger, without bounds. It has no body until the launch.
class DraggablePlatform : public SingleUsePlatform {
public:
    DraggablePlatform(Board& board, const PlatformRecord& record)
        : SingleUsePlatform(board, record),
          picture_(addImage(board.field, "piatt4.png", topLeft(record.at), record.rotation)) {
        picture_.onTouch = [this](const Touch& touch) { return drag(touch); };
    }

    void launch() override {
        picture_.onTouch = nullptr;
        makeSolid(picture_, record_.bounce);
    }

private:
    bool drag(const Touch& touch) {
        if (board_.anyEditorOpen()) return false;
        if (touch.phase == TouchPhase::Began) {
            grip_ = picture_.position - touch.point;
            picture_.takeTouchFocus();
        } else if (touch.over()) {
            grip_.reset();
        } else if (grip_) {
            picture_.position = touch.point + *grip_;
        }
        return true;
    }

    Node& picture_;
    /// From the finger to the centre, during a touch that began on the platform.
    std::optional<Vec2> grip_;
};

}  // namespace

void addDraggablePlatform(Board& board, const PlatformRecord& record) {
    board.add<DraggablePlatform>(record);
}

}  // namespace kestrune::second
