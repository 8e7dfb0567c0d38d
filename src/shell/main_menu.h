/*
 * Declares the function that builds the main menu as a Scene.
 */
#pragma once

#include "shell/state/app.h"

namespace kestrune {

std::unique_ptr<Scene> buildMainMenu(App& app);

}  // namespace kestrune
