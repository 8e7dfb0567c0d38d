/*
 * Pairs scene names with the functions that build them. Other code goes to scenes and drops them
 * by these names, so a renamed entry must be changed there too.
 */
#include "shell/screens.h"

namespace kestrune {

std::vector<SceneEntry> screens() {
    std::vector<SceneEntry> screens{
        {"menu", buildMainMenu},
        {"gamepacks", buildPackCarousel},
        {"settingsV", buildSettings},
        {"risultatipre", buildScoresMenu},
        {"highs", buildTotalScore},
        {"archs", buildAchievements},
        // No button leads to these; --scene shows them.
        {"risultati", buildOnlineScores},
        {"come", buildHowToPlay},
        {"dark", buildOlderLevelSelect},
    };
    for (int pack = 1; pack <= kPacks; ++pack) {
        // `pack` is captured by value, because the builder runs after the loop has ended.
        screens.push_back(
            {std::string(packMenuScene(pack)), [pack](App& app) { return buildLevelSelect(app, pack); }});
    }
    return screens;
}

}  // namespace kestrune
