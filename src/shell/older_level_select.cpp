#include <set>

#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

constexpr int kPack = 3;
constexpr int kColumns = 5;

/// Up to this level an icon wants a touch to have begun on it. The others take any release.
constexpr int kLastGuardedLevel = 2;
/// From this level on an icon is dimmed while locked, and silent when picked.
constexpr int kFirstLateLevel = 12;
/// The entry step drops the levels up to this one. The others drop themselves whenever they are left.
constexpr int kLastDroppedLevel = 12;

/// Pack 3's levels on a single page. Every position here is a top-left corner.
class OlderLevelSelect : public Screen {
public:
    explicit OlderLevelSelect(App& app) : Screen(app) {
        addImage(view(), "bg4n.png", topLeft({0, 0}));
        // It lets a touch that began on it go on to pick a level.
        addHandMadeBackButton("gamepacks").holdsTouch = false;
        for (int level = 1; level <= kLevelsPerPack; ++level) addLevel({kPack, level});
    }

    void enter() override {
        app_.extt = BackKeyMode::Ignored;
        makeBackKeyQuitFromMainMenu();
        drop({"gamepacks"});
        for (int level = 1; level <= kLastDroppedLevel; ++level) drop({LevelId{kPack, level}.sceneName()});
        pressedLevels_.clear();
    }

private:
    void addLevel(LevelId id) {
        const int row = (id.level - 1) / kColumns;
        const int column = (id.level - 1) % kColumns;
        const Vec2 corner{160 + 200 * static_cast<float>(column), 20 + 160 * static_cast<float>(row)};
        Image& icon = addImage(view(), levelIcon(app_.progress, id), topLeft(corner));
        if (!app_.progress.isOpen(id)) {
            if (id.level >= kFirstLateLevel) icon.tweenTo({.alpha = 0.5F, .time = 100ms});
            return;
        }
        icon.onTouch = [this, id](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) pressedLevels_.insert(id.level);
            if (touch.phase == TouchPhase::Ended) pick(id);
            return true;
        };
        for (int slot = 0; slot < kStarsPerLevel; ++slot) {
            addImage(view(), slot < app_.progress.stars(id) ? "yellstar.png" : "gstar.png",
                     topLeft(corner + Vec2{20 + 30 * static_cast<float>(slot), 100}));
        }
    }

    void pick(LevelId id) {
        if (id.level <= kLastGuardedLevel && !pressedLevels_.contains(id.level)) return;
        if (id.level < kFirstLateLevel) app_.sounds.click();
        go(id.sceneName(), {Effect::SlideDown, 500ms});
    }

    /// The levels on whose icons a touch has begun during this visit.
    std::set<int> pressedLevels_;
};

}  // namespace

std::unique_ptr<Scene> buildOlderLevelSelect(App& app) {
    return std::make_unique<OlderLevelSelect>(app);
}

}  // namespace kestrune
