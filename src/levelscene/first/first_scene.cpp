/*
 * Plays one level from the setup of its board to the result. enter() builds everything, play()
 * launches the ball, and the board reports a win or a lost ball through its two events. A win
 * fades the play field and ends in the finish screen; the other ways out go through exits_. The
 * flag finished_ keeps a ball that is lost after the win from ending the level.
 */
#include "levelscene/first/first_scene.h"

#include "levelscene/common/level_scene.h"
#include "levelscene/first/finish_screen.h"
#include "levelscene/first/gadget.h"
#include "levelscene/first/hud.h"
#include "levelscene/first/pause_menu.h"

namespace kestrune::first {
namespace {

constexpr Transition kCrossFade{Effect::CrossFade, 1000ms};
constexpr ExitTransitions kTransitions{.toNextLevel = {Effect::SlideLeft, 1000ms},
                                       .afterLastLevel = kCrossFade,
                                       .toLevelSelect = kCrossFade,
                                       .toMainMenu = kCrossFade};

constexpr int kCountdownSeconds = 60;
/// Strong enough to hold the ball down in the basket.
constexpr float kFinishGravity = 50;
constexpr auto kFinishFade = 1000ms;
// The teleport tube plays its exit sound on this channel too.
constexpr int kFinishChannel = 8;

/// The scene arrives empty: the board is set up, and the clock started, only when the change is over.
class FirstScene : public LevelScene {
public:
    FirstScene(App& app, LevelId id, const FirstLevel& level)
        : LevelScene(app, id, kTransitions), level_(level) {}

    // The order matters. The gadgets draw on the board and keep references to it, so the board
    // comes first. The HUD is added to the same group after them, which puts its buttons on top.
    void enter() override {
        LevelScene::enter();
        board_.emplace(app_, physics_, level_, gioco_,
                       Board::Events{.finished = [this] { finish(); }, .ballLost = [this] { loseBall(); }});
        for (const PlacedObject& object : level_.objects) {
            // The type of the record picks the makeGadget() overload at compile time, so a new
            // kind of PlacedObject does not build until it has one.
            gadgets_.push_back(
                std::visit([this](const auto& record) { return makeGadget(*board_, record); }, object));
        }
        hud_.emplace(gioco_, Hud::Actions{.play = [this] { play(); },
                                          .replay = exitBy<&LevelExits::replay>(),
                                          .pause = [this] { pause(); }});
        pauseMenu_.emplace(menu_, gioco_, level_.pauseMenuFrom, app_.progress.lang(),
                           PauseMenu::Actions{.resume = [this] { resume(); },
                                              .skipLevel = exitBy<&LevelExits::next>(),
                                              .selectLevel = exitBy<&LevelExits::selectLevel>(),
                                              .mainMenu = [this] { toMainMenu(); }});
        countdown_.start(gioco_, kCountdownSeconds, kCountdownSeconds);
    }

    void leave() override {
        // In the view, both take part in the effect of the scene change.
        view().adopt(menu_);
        view().adopt(gioco_);
        LevelScene::leave();
    }

private:
    // Does nothing once the ball is launched, as the play button still acts while it slides away.
    // An open editor blocks the launch and makes the button flash instead.
    void play() {
        if (board_->ball.launched()) return;
        if (board_->editor.isOpen()) {
            hud_->refusePlay();
            return;
        }
        app_.sounds.click();
        hud_->withdraw();
        // Every gadget finishes beforeBall() before the ball is made, so a bouncy platform has its
        // body in time. The launch() calls come after the board's own, because they put pictures
        // over the ball and raise the basket's front, which must exist by then.
        for (const auto& gadget : gadgets_) gadget->beforeBall();
        board_->launch();
        for (const auto& gadget : gadgets_) gadget->launch();
    }

    // Opens the menu without halting play. resume() does not take the forfeit back.
    void pause() {
        app_.sounds.click();
        countdown_.forfeit();
        pauseMenu_->open();
    }

    void resume() {
        app_.sounds.click();
        pauseMenu_->close();
    }

    /// The action of a button that clicks and takes a way out of the level.
    template <void (LevelExits::*Way)() const>
    std::function<void()> exitBy() {
        // The function captures the scene itself, so it must not be called after the scene is
        // gone. The way out is looked up in exits_ at the press.
        return [this] {
            app_.sounds.click();
            (exits_.*Way)();
        };
    }

    void toMainMenu() {
        if (level_.mainMenuTicks) {
            app_.sounds.tick();
        } else {
            app_.sounds.click();
        }
        if (level_.mainMenuHidesPackLayer) app_.background.hide(id_.pack);
        exits_.mainMenu();
    }

    // The board calls this every frame while the ball is lost, so the exit can be asked for many
    // times.
    void loseBall() {
        // A ball that bounces out of the basket again does not take the win with it.
        if (!finished_) exits_.loseBall();
    }

    // The flag is set first, so that from here on a lost ball is ignored. The clock is stopped now
    // because showResult() reads it only after the fade of one second, which would otherwise cost
    // the player time.
    void finish() {
        finished_ = true;
        app_.sounds.play(app_.sounds.tada, kFinishChannel);
        countdown_.stop();
        physics_.setGravity(kFinishGravity);
        gioco_.tweenTo({.alpha = 0, .time = kFinishFade, .onDone = [this] { showResult(); }});
    }

    // The screen goes into the view and not into gioco_, which is fully transparent by now. The
    // stars are read here, after the fade, and not at the moment of the win.
    void showResult() {
        finishScreen_.emplace(view(), app_.progress,
                              FinishScreen::Setup{.level = id_,
                                                  .stars = board_->starsTaken(),
                                                  .secondsLeft = countdown_.secondsLeft(),
                                                  .nextLabelSize = level_.nextLabelSize,
                                                  .replay = exitBy<&LevelExits::replay>(),
                                                  .next = exitBy<&LevelExits::next>()});
    }

    const FirstLevel& level_;
    /// The group of the pause menu.
    Node& menu_ = overlay().add();
    /// The play field: the board and the HUD.
    Node& gioco_ = overlay().add();
    // These stay empty until enter(). Members are destroyed in reverse order, so the gadgets go
    // before the board they refer to; keep board_ above gadgets_.
    std::optional<Board> board_;
    std::vector<std::unique_ptr<Gadget>> gadgets_;
    std::optional<Hud> hud_;
    std::optional<PauseMenu> pauseMenu_;
    std::optional<FinishScreen> finishScreen_;
    bool finished_ = false;
};

}  // namespace

// The id is copied into the factory, while the level is only referred to. Each call of the factory
// builds a new scene.
SceneEntry levelScene(LevelId id, const FirstLevel& level) {
    return {id.sceneName(), [id, &level](App& app) { return std::make_unique<FirstScene>(app, id, level); }};
}

}  // namespace kestrune::first
