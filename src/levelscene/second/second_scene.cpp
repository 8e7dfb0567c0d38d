/*
 * Runs one attempt from the first touch to the result. The constructor lays the backdrop, the HUD
 * and the gadgets into the board's field, and enter starts the countdown and the board. From then
 * on board_.phase decides which buttons answer: the play button launches the ball, the basket
 * calls finish, and finish brings up the finish screen after a wait. The gadgets share the scene's
 * physics and exits through board_.
 */
#include "levelscene/second/second_scene.h"

#include "levelscene/common/level_scene.h"
#include "levelscene/second/finish_screen.h"
#include "levelscene/second/pause_menu.h"
#include "levelscene/second/pieces.h"
#include "levelscene/second/platform.h"
#include "levelscene/second/tubes.h"

namespace kestrune::second {
namespace {

constexpr ExitTransitions kTransitions{.toNextLevel = {Effect::SlideLeft, 500ms},
                                       .afterLastLevel = {Effect::SlideLeft, 500ms},
                                       .toLevelSelect = {Effect::SlideUp, 500ms},
                                       .toMainMenu = {Effect::FlipFade, 500ms}};

constexpr int kFinishChannel = 5;
/// Time for the ball to settle and the last star to reach the HUD.
constexpr auto kFinishWait = 3s;

/// One attempt at a level of packs 3 and 4: the HUD, the board that the record describes, and the finish.
class SecondScene : public LevelScene {
public:
    SecondScene(App& app, LevelId id, const SecondLevel& level);

    void enter() override;
    void leave() override;

private:
    void addHud();
    HandButton& addHudButton(HandButtonSetup setup);
    void addGadgets();

    void pause();
    void launch();
    void finish();

    const SecondLevel& level_;
    Board board_;
    Image* replayButton_ = nullptr;
    Image* pauseButton_ = nullptr;
};

SecondScene::SecondScene(App& app, LevelId id, const SecondLevel& level)
    : LevelScene(app, id, kTransitions), level_(level), board_(app, view().add(), physics_, exits_) {
    // Comes first, since pictures added later to the field lie in front of it.
    addImage(board_.field, level.backdrop, topLeft({0, 0}));
    addHud();
    addGadgets();
}

void SecondScene::enter() {
    LevelScene::enter();
    countdown_.start(view(), level_.countdown.seconds, level_.countdown.ticks);
    board_.enter();
}

void SecondScene::leave() {
    board_.leave();
    LevelScene::leave();
}

void SecondScene::addHud() {
    pauseButton_ = &addHudButton({.image = "menu.png",
                                  .pressedImage = "menup.png",
                                  .at = topLeft({1170, 20}),
                                  .box = TouchBox::fixed({1180, 30, 1260, 110}),
                                  .action = [this] { pause(); }});
    replayButton_ = &addHudButton({.image = "replay.png",
                                   .pressedImage = "replayp.png",
                                   .at = topLeft({1050, 20}),
                                   .box = TouchBox::fixed({1060, 30, 1140, 110}),
                                   .action = [this] { exits_.replay(); }});
    HandButton& play = addHudButton({.image = "playb.png",
                                     .pressedImage = "playbp.png",
                                     .at = topLeft(kPlayButtonAt),
                                     .box = TouchBox::fixed({45, 655, 145, 765}),
                                     .action = [this] { launch(); },
                                     .onPress = [this] { board_.report(Use::PlayTouched); }});
    // Replaces the check set by addHudButton, and so has to repeat its phase test. An open editor
    // blocks the launch.
    play.enabled = [this] { return board_.phase == Phase::Editing && !board_.anyEditorOpen(); };
}

HandButton& SecondScene::addHudButton(HandButtonSetup setup) {
    // The capture moves the old action out before the wrapper takes its place, so the wrapper does
    // not call itself.
    setup.action = [this, action = std::move(setup.action)] {
        app_.sounds.click();
        action();
    };
    HandButton& button = addHandButton(board_.field, std::move(setup));
    button.enabled = [this] { return board_.phase == Phase::Editing; };
    return button;
}

void SecondScene::addGadgets() {
    addBasket(board_, level_.basket, [this] { finish(); });
    for (int index = 0; index < kStarsPerLevel; ++index) addStar(board_, index, level_.stars.at(index));
    // A platform keeps a reference to its record, so the loop has to hand on the level's own
    // elements and not copies.
    for (const PlatformRecord& platform : level_.platforms) addPlatform(board_, platform);
    addLauncher(board_, level_.launcher);
    addTubes(board_, level_.tubes);
    if (level_.whirls) addWhirlPair(board_, *level_.whirls);
    for (const TutorialRecord& tutorial : level_.tutorials) addTutorial(board_, tutorial);
}

void SecondScene::pause() {
    // Continuing from the menu only sets the phase back, and nothing there undoes this call.
    countdown_.forfeit();
    openPauseMenu(board_, level_.backdrop);
}

void SecondScene::launch() {
    // Neither acts from now on, and both look it.
    replayButton_->show("replayp.png");
    pauseButton_->show("menup.png");
    // The gadgets were added after the HUD, so the buttons have to be raised to lie in front of
    // them.
    replayButton_->toFront();
    pauseButton_->toFront();
    board_.launch(level_.ball);
}

void SecondScene::finish() {
    // Besides silencing the HUD buttons, this keeps a ball lost in a tube from starting a replay.
    board_.phase = Phase::Finished;
    // The finish screen is given secondsLeft only after kFinishWait, so the countdown has to stop
    // here and not there.
    countdown_.stop();
    app_.sounds.play(app_.sounds.tada, kFinishChannel);
    physics_.setGravity(level_.basket.finishGravity);
    // Outside the field, so that no ball or star that is made later comes in front of it.
    view().after(kFinishWait,
                 [this] { view().add<FinishScreen>(board_, id_, level_, countdown_.secondsLeft()); });
}

}  // namespace

SceneEntry levelScene(LevelId id, const SecondLevel& level) {
    // The entry copies id but only refers to level, and builds a new scene at each call.
    return {id.sceneName(), [id, &level](App& app) { return std::make_unique<SecondScene>(app, id, level); }};
}

}  // namespace kestrune::second
