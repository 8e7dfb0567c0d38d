/*
 * Adds a tube that arrows move along one line, a step at a time. The opener of the editor is also
 * the tube's picture in the network; a tap on it calls edit, whose arrows call slide with +1 or
 * -1. slide keeps the place in range and moves the tube and the open controls together.
 */
#include "levelscene/second/editor.h"
#include "levelscene/second/tubes.h"

namespace kestrune::second {
namespace {

constexpr TouchBox kTubeTouchBox{.area = {-110, -50, 80, 50}, .aboutCentre = true};
constexpr Vec2 kArrowReach{20, 30};
constexpr Vec2 kConfirmReach{25, 25};

/// A tube that the player shifts in whole steps. Its walls, its editor and the exit at its mouth move along.
class SlidingTube : public Gadget {
public:
    SlidingTube(Board& board, TubeNetwork& network, const TubeRecord& record, const TubeSlide& slide)
        : board_(board),
          slide_(slide),
          editor_(board),
          tube_(network.join(record, editor_.addOpener({.image = tubeImage(record.colour),
                                                        .at = topLeft(record.at),
                                                        .box = kTubeTouchBox,
                                                        .action = [this] { edit(); }},
                                                       record.rotation))) {}

private:
    void edit() {
        board_.report(Use::TubeEditorOpened);
        addArrow(slide_.stepArrow, +1);
        addArrow(slide_.backArrow, -1);
        editor_.addButton("conf", tube_.picture.position + slide_.confirmOffset, kConfirmReach,
                          [this] { editor_.close(); });
    }

    void addArrow(const TubeSlide::Arrow& arrow, int steps) {
        editor_.addButton(
            "up", tube_.picture.position + arrow.offset, kArrowReach, [this, steps] { slide(steps); },
            arrow.rotation);
    }

    void slide(int steps) {
        // steps_ runs from 0, the recorded place, to mostSteps: with mostSteps at 3, a tap forward
        // at 3 would give 4 and does nothing.
        if (steps_ + steps < 0 || steps_ + steps > slide_.mostSteps) return;
        steps_ += steps;
        const Vec2 offset = slide_.step * static_cast<float>(steps);
        tube_.slideBy(offset);
        editor_.moveControls(offset);
    }

    Board& board_;
    const TubeSlide& slide_;
    // Stands before tube_, whose initializer calls addOpener on it.
    Editor editor_;
    Tube& tube_;
    int steps_ = 0;
};

}  // namespace

void addSlidingTube(Board& board, TubeNetwork& network, const TubeRecord& record) {
    // value throws on an empty slide, so addTubes comes here only with a record that has one.
    board.add<SlidingTube>(network, record, record.slide.value());
}

}  // namespace kestrune::second
