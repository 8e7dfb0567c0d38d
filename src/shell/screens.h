#pragma once

#include <vector>

#include "shell/state/app.h"

namespace kestrune {

/// Every scene outside the levels.
std::vector<SceneEntry> screens();

// Each of these is in a file of its own.
std::unique_ptr<Scene> buildMainMenu(App& app);
std::unique_ptr<Scene> buildPackCarousel(App& app);
std::unique_ptr<Scene> buildLevelSelect(App& app, int pack);
std::unique_ptr<Scene> buildSettings(App& app);
std::unique_ptr<Scene> buildScoresMenu(App& app);
std::unique_ptr<Scene> buildTotalScore(App& app);
std::unique_ptr<Scene> buildAchievements(App& app);
std::unique_ptr<Scene> buildOnlineScores(App& app);
std::unique_ptr<Scene> buildHowToPlay(App& app);
std::unique_ptr<Scene> buildOlderLevelSelect(App& app);

}  // namespace kestrune
