#include "levelscene/second/pieces.h"

namespace kestrune::second {
namespace {

constexpr auto kSlideTime = 500ms;

/// The tube that the ball seems to come from. It has no body, and backs off the screen after the shot.
class Launcher : public Gadget {
public:
    Launcher(Board& board, const LauncherRecord& record)
        : goal_(record.slideTo),
          picture_(addImage(board.field, "tubo.png", topLeft(record.at), record.rotation)) {}

    void launch() override { picture_.tweenTo({.x = goal_.x, .y = goal_.y, .time = kSlideTime}); }

private:
    SlideGoal goal_;
    Node& picture_;
};

}  // namespace

void addLauncher(Board& board, const LauncherRecord& record) {
    board.add<Launcher>(record);
}

}  // namespace kestrune::second
