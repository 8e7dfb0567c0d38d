#include "levelscene/second/editor.h"
#include "levelscene/second/tubes.h"

namespace kestrune::second {
namespace {

/// Of the buttons' slide and fade, and of each half of the tube's trip.
constexpr auto kMoveTime = 200ms;
constexpr auto kMarkFade = 500ms;

std::string_view buttonImage(TubeColour colour) {
    if (colour == TubeColour::Blue) return "confb.png";
    return colour == TubeColour::Green ? "confg.png" : "confr.png";
}

/// A tube that leads nowhere until the player has picked its colour, once in an attempt.
class GreyTube : public Gadget {
public:
    GreyTube(Board& board, TubeNetwork& network, const TubeRecord& record, const TubePaint& paint)
        : board_(board),
          network_(network),
          paint_(paint),
          editor_(board),
          tube_(network.join(
              record, addImage(board.field, tubeImage(record.colour), topLeft(record.at), record.rotation))) {
        tube_.picture.onTouch = [this](const Touch&) { return offerColours(); };
    }

    void launch() override { tube_.picture.onTouch = nullptr; }

private:
    bool offerColours() {
        if (locked_) return false;
        locked_ = true;
        board_.report(Use::ColourChoiceOpened);
        editor_.open();
        buttons_ = board_.field.add();
        for (const TubePaint::Choice& choice : paint_.choices) {
            Image& button = addImage(*buttons_, buttonImage(choice.colour), topLeft(paint_.at));
            button.tweenTo({.x = choice.slideTo.x, .y = choice.slideTo.y, .time = kMoveTime});
            button.onTouch = [this, &button, &choice](const Touch& touch) {
                if (touch.phase != TouchPhase::Began) return false;
                button.takeTouchFocus();  // or the rest of the touch would open a grey tube that lies beneath
                choose(choice.colour);
                return true;
            };
        }
        return true;
    }

    void choose(TubeColour colour) {
        board_.report(Use::ColourPressed);
        editor_.close();
        if (paint_.refusalMarkAt && network_.hasPainted(colour)) {
            refuse(*paint_.refusalMarkAt);
        } else {
            repaint(colour);
        }
    }

    /// The colour counts at once; only the picture has to make the trip.
    void repaint(TubeColour colour) {
        buttons_->remove();
        tube_.colour = colour;
        Image& picture = tube_.picture;
        const auto comeBack = [&picture, colour, home = picture.position] {
            picture.show(tubeImage(colour));
            picture.tweenTo({.x = home.x, .y = home.y, .time = kMoveTime});
        };
        picture.tweenTo({.x = paint_.hideAt.x, .y = paint_.hideAt.y, .time = kMoveTime, .onDone = comeBack});
    }

    void refuse(Vec2 markAt) {
        for (const auto& button : buttons_->children()) button->onTouch = nullptr;
        buttons_->tweenTo({.alpha = 0, .time = kMoveTime, .onDone = [this, markAt] {
                               buttons_->remove();
                               flashMark(markAt);
                           }});
    }

    void flashMark(Vec2 at) {
        Image& mark = addImage(board_.field, "ics.png", topLeft(at));
        const auto unlock = [this, &mark] {
            mark.remove();
            locked_ = false;
        };
        mark.tweenFrom({.alpha = 0, .time = kMarkFade});
        mark.tweenTo({.alpha = 0, .time = kMarkFade, .delay = kMarkFade, .onDone = unlock});
    }

    Board& board_;
    const TubeNetwork& network_;
    const TubePaint& paint_;
    Editor editor_;
    Tube& tube_;
    /// They are not the editor's controls, because refused ones outlast it while they fade.
    Ref<Node> buttons_;
    /// The choice is open, a refusal is under way, or the tube is painted.
    bool locked_ = false;
};

}  // namespace

void addGreyTube(Board& board, TubeNetwork& network, const TubeRecord& record) {
    board.add<GreyTube>(network, record, record.paint.value());
}

}  // namespace kestrune::second
