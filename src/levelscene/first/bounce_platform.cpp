/*
 * Lets the player choose a platform's bounce before the launch. A tap opens the level's shared
 * editor, whose side buttons step counter_ up or down, and each step shows the new count as a
 * rising text. beforeBall() turns the count into the bounce of a body that does not exist until
 * then, so later changes to the count do not reach it.
 */
#include <string>

#include "engine/text.h"
#include "levelscene/common/outlines.h"
#include "levelscene/first/gadget.h"

namespace kestrune::first {
namespace {

// A count of 3 gives a bounce of 3 * 0.5 = 1.5, and a count of 0 gives none.
constexpr float kBouncePerCount = 0.5F;
constexpr float kValueRise = 120;
constexpr auto kValueTime = 500ms;

/// Has no body before the launch, which fixes its bounce for the attempt.
class BouncePlatform : public Gadget {
public:
    // The record is kept by reference and read again in beforeBall() and edit(), so it has to
    // outlive the platform.
    BouncePlatform(Board& board, const Bouncy& record)
        : board_(board),
          record_(record),
          platform_(addKitButton(board.pieces,
                                 {.image = "piatt3.png",
                                  .at = record.at,
                                  .actsOn = record.opensOnTouchDown ? TouchPhase::Began : TouchPhase::Ended,
                                  .action = [this] { edit(); }})),
          counter_(record.counter) {
        platform_.rotation = record.rotation;
    }

    void beforeBall() override {
        const float bounce = static_cast<float>(counter_) * kBouncePerCount;
        board_.physics.addBody(platform_,
                               platformBody(record_.friction, bounce, board_.singleUse(platform_)));
    }

private:
    void edit() {
        board_.editor.openAround(record_.at, Cue::BounceEditorOpened,
                                 {.image = "meno.png",
                                  .pressedImage = "menop.png",
                                  .at = record_.at + record_.editor.left,
                                  .action = [this] { count(-1); }},
                                 {.image = "plus.png",
                                  .pressedImage = "plusp.png",
                                  .at = record_.at + record_.editor.right,
                                  .action = [this] { count(1); }});
    }

    // The count stops at 0 and has no upper limit here. Pressing minus at 0 still shows "x0", so
    // the press gets an answer.
    void count(int step) {
        counter_ = std::max(counter_ + step, 0);
        Node& value = addText(board_.field, "x" + std::to_string(counter_), artBrush(85), record_.at);
        // The text removes itself when its fade ends; otherwise each press would leave an
        // invisible node in the field. Quick presses simply have several texts rising at once.
        value.tweenTo({.y = record_.at.y - kValueRise, .alpha = 0, .time = kValueTime, .onDone = [&value] {
                           value.remove();
                       }});
    }

    Board& board_;
    const Bouncy& record_;
    Node& platform_;
    int counter_;
};

}  // namespace

std::unique_ptr<Gadget> makeGadget(Board& board, const Bouncy& record) {
    return std::make_unique<BouncePlatform>(board, record);
}

}  // namespace kestrune::first
