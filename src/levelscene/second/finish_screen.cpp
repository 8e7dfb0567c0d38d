/*
 * Tells the result as a chain in which the end of each step starts the next: backdrop, stars,
 * comment, score count, then the buttons. The level unlock and the stars are stored at
 * construction, before anything has moved; the score is stored only after its count has ended.
 */
#include "levelscene/second/finish_screen.h"

#include "levelscene/second/menu_button.h"
#include "levelscene/second/score_count.h"

namespace kestrune::second {
namespace {

constexpr int kMostBonusSeconds = 5;
/// Whatever the countdown says.
constexpr int kNoEditBonusSeconds = 10;

constexpr auto kBackdropFade = 1000ms;
constexpr auto kStarFade = 500ms;
constexpr auto kCommentDrop = 500ms;
constexpr auto kButtonSlide = 800ms;

/// What is shown for each number of stars. Both places are left edges.
struct Verdict {
    std::array<float, kStarsPerLevel> starColumns;
    std::string_view comment;
    float commentColumn = 200;
};

// Indexed by the number of stars taken, hence one row more than there are stars.
constexpr std::array<Verdict, kStarsPerLevel + 1> kVerdicts{{
    {.comment = "fortuna"},
    {.starColumns = {450}, .comment = "sufficiente"},
    {.starColumns = {300, 450}, .comment = "buono", .commentColumn = 160},
    {.starColumns = {395, 545, 695}, .comment = "genio"},
}};
constexpr float kVerdictTop = 100;

constexpr MenuButton kReplayButton{.image = "rep", .at = {50, 400}};
constexpr MenuButton kNextButton{.image = "next", .at = {730, 400}};

}  // namespace

// With 12 seconds left the bonus is 5, with 3 it is 3. The bonus for not editing replaces this
// value and is not added to it.
FinishScreen::FinishScreen(Stage& stage, Board& board, LevelId id, const SecondLevel& level, int secondsLeft)
    : Node(stage),
      board_(board),
      progress_(board.app.progress),
      id_(id),
      bonusSeconds_(std::min(secondsLeft, kMostBonusSeconds)) {
    // Runs when the backdrop has faded in, so the stars are counted then. Two stars give the
    // columns 300 and 450; unused columns are cut off.
    const auto begin = [this] {
        showStars(std::span(kVerdicts.at(board_.starsTaken).starColumns).first(board_.starsTaken));
    };
    addImage(*this, level.backdrop, topLeft({0, 0}))
        .tweenFrom({.alpha = 0, .time = kBackdropFade, .onDone = begin});
    addImage(*this, "linea.png", topLeft({370, 200}));

    if (level.noEditBonus && !board.wasEdited()) {
        progress_.award(Achievement::FinishWithoutEditing);
        bonusSeconds_ = kNoEditBonusSeconds;
    }
    progress_.unlockLevelAfter(id);
    progress_.recordStars(id, board.starsTaken);
}

// Adds one star and passes the remaining columns to its own next call, until none are left. With
// no stars the comment comes at once. The span may outlive the call because it points into
// kVerdicts.
void FinishScreen::showStars(std::span<const float> columns) {
    if (columns.empty()) {
        showComment();
        return;
    }
    addImage(*this, "yellowstar.png", topLeft({columns.front(), kVerdictTop}))
        .tweenFrom(
            {.alpha = 0, .time = kStarFade, .onDone = [this, columns] { showStars(columns.subspan(1)); }});
}

void FinishScreen::showComment() {
    if (board_.starsTaken == 0) progress_.award(Achievement::FinishWithoutStars);
    const Verdict& verdict = kVerdicts.at(board_.starsTaken);
    addImage(*this, numberedImage(verdict.comment, progress_.lang()),
             topLeft({verdict.commentColumn, kVerdictTop}), -45)
        .tweenFrom({.y = -150, .time = kCommentDrop, .onDone = [this] { countScore(); }});
}

void FinishScreen::countScore() {
    add<ScoreCount>(board_.starsTaken).countIn(bonusSeconds_, progress_.lang(), [this](int score) {
        showButtons();
        keepScore(score);
    });
}

void FinishScreen::showButtons() {
    const LevelExits& exits = board_.exits;
    // Only the coordinate that is given moves: the replay button slides from x = -600 to 50 while
    // its y stays at 400.
    const auto slideIn = [this](const MenuButton& button, SlideGoal from, std::function<void()> action) {
        addMenuButton(*this, board_.app, button, std::move(action))
            .tweenFrom({.x = from.x, .y = from.y, .time = kButtonSlide});
    };
    slideIn(kReplayButton, {.x = -600}, [&exits] { exits.replay(); });
    slideIn(kNextButton, {.x = 1880}, [&exits] { exits.next(); });
    slideIn(kMainMenuButton, {.y = 1000}, [&exits] { exits.mainMenu(); });
}

void FinishScreen::keepScore(int score) {
    // Compared before the score is recorded, or a new best would be measured against itself. An
    // equal score gets no mark.
    if (id_.scored() && score > progress_.bestScore(id_)) {
        addImage(*this, localizedImage("hs", progress_.lang()), topLeft({670, 260}), -30);
    }
    progress_.recordScore(id_, score);
}

}  // namespace kestrune::second
