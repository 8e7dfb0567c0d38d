#pragma once

#include "shell/state/app.h"

namespace kestrune {

/// Asks whether to end the game. It belongs to no scene and stays in front of all until it is answered.
class ExitDialog {
public:
    explicit ExitDialog(App& app) : app_(app) {}

    /// Opens the dialog, unless it is open.
    void gotoexit();

private:
    void stay(Node& parts);

    App& app_;
    /// The group of the open dialog. One that is fading away no longer counts.
    Node* open_ = nullptr;
};

}  // namespace kestrune
