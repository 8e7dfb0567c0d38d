#include "levelscene/second/pieces.h"

namespace kestrune::second {
namespace {

/// A picture that explains a piece until the player has used it. It appears at most once in an attempt.
class Tutorial : public Gadget {
public:
    Tutorial(Board& board, const TutorialRecord& record) : board_(board), record_(record) {
        if (!record.shownBy) show();
    }

    void notice(Use use) override {
        if (picture_ == nullptr) {
            if (use == record_.shownBy) show();
        } else if (use == record_.removedBy) {
            picture_->visible = false;
        } else if (std::ranges::find(record_.fadedBy, use) != record_.fadedBy.end()) {
            picture_->tweenTo({.alpha = 0, .time = record_.fade});
        }
    }

private:
    void show() {
        picture_ = &addImage(board_.field, tutorialImage(record_.number, board_.app.progress.lang()),
                             topLeft(record_.at), record_.rotation);
        picture_->tweenFrom({.alpha = 0, .time = record_.fade});
    }

    Board& board_;
    const TutorialRecord& record_;
    Node* picture_ = nullptr;
};

}  // namespace

void addTutorial(Board& board, const TutorialRecord& record) {
    board.add<Tutorial>(record);
}

}  // namespace kestrune::second
