/*
 * Takes a platform's body away when it is tapped and gives it back a second later. The picture
 * stays where it is and only turns fainter, solid_ tells the two states apart, and the hit itself
 * is left to SingleUsePlatform.
 */
#include "levelscene/second/platform.h"

namespace kestrune::second {
namespace {

constexpr auto kPassableTime = 1000ms;
constexpr float kPassableAlpha = 0.4F;

/// A platform that a tap makes passable for a while, before the launch or during the flight.
class PhasePlatform : public SingleUsePlatform {
public:
    PhasePlatform(Board& board, const PlatformRecord& record)
        : SingleUsePlatform(board, record),
          picture_(addHandButton(board.field,
                                 {.image = "piatt7.png",
                                  .at = topLeft(record.at),
                                  .box = kPlatformTouchBox,
                                  .action = [this] { turnPassable(); },
                                  .onPress = [&board] { board.report(Use::PhasePlatformTouched); }})) {
        picture_.rotation = record.rotation;
        // Without the test of solid_, a second tap would remove a body that is already gone and
        // start another timer. After the hit the base class is fading the picture, and turnSolid
        // would undo that by setting alpha to 1.
        picture_.enabled = [this] {
            return (board_.phase == Phase::Editing || board_.phase == Phase::Flying) && solid_ && !wasHit();
        };
        turnSolid();
    }

private:
    void turnSolid() {
        solid_ = true;
        picture_.alpha = 1;
        makeSolid(picture_, record_.bounce);
    }

    void turnPassable() {
        solid_ = false;
        picture_.alpha = kPassableAlpha;
        board_.physics.removeBody(picture_);
        picture_.after(kPassableTime, [this] { turnSolid(); });
    }

    HandButton& picture_;
    bool solid_ = true;
};

}  // namespace

void addPhasePlatform(Board& board, const PlatformRecord& record) {
    board.add<PhasePlatform>(record);
}

}  // namespace kestrune::second
