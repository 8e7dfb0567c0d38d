/*
 * Opens and closes an editor's controls and keeps the board's count of open editors in step. Each
 * open() needs exactly one close(), or the play interlock would stay held.
 */
#include "levelscene/second/editor.h"

namespace kestrune::second {

HandButton& Editor::addOpener(HandButtonSetup setup, float rotation) {
    // The caller's action is moved into the new one before being replaced. open() runs first
    // because addControls() needs the node that it makes.
    setup.action = [this, addControls = std::move(setup.action)] {
        open();
        addControls();
    };
    HandButton& opener = addHandButton(board_.field, std::move(setup));
    opener.rotation = rotation;
    // Without the check of controls_, a second tap would count the same editor twice and lose hold
    // of its first controls.
    opener.enabled = [this] { return board_.phase == Phase::Editing && !controls_; };
    return opener;
}

void Editor::open() {
    ++board_.openEditors_;
    board_.wasEdited_ = true;
    controls_ = board_.field.add();
    playCover_ = addImage(board_.field, "playbimp.png", topLeft(kPlayButtonAt));
}

void Editor::close() {
    --board_.openEditors_;
    controls_->remove();
    playCover_->remove();
}

void Editor::addButton(std::string_view image, Vec2 at, Vec2 reach, std::function<void()> action,
                       float rotation) {
    HandButton& button = addHandButton(*controls_, {.image = std::string(image) + ".png",
                                                    .pressedImage = std::string(image) + "p.png",
                                                    .at = topLeft(at),
                                                    .box = TouchBox::within(reach),
                                                    .action = std::move(action)});
    button.rotation = rotation;
    button.enabled = [this] { return board_.phase == Phase::Editing; };
}

void Editor::moveControls(Vec2 offset) {
    controls_->position = controls_->position + offset;
}

}  // namespace kestrune::second
