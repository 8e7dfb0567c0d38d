/*
 * Shows a pack's levels as icons on two pages that lie side by side in one node, and leads to the
 * level picked or back to the packs. The constructor reveals the pack's background and fills the
 * pages, and enter() adds the two buttons that turnTo() and goBack() work on, so neither may run
 * before it. What differs from pack to pack comes from a table of styles.
 */
#include <array>

#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

/// All that the four menus differ in.
struct PackStyle {
    void (Sounds::*sound)();
    /// The first so many levels are entered by a cross-fade, the others by a slide.
    int crossFadedLevels;
    /// The pack's scenery stays behind the screens that follow.
    bool keepsLayer = false;
};

constexpr std::array<PackStyle, kPacks> kStyles{{
    {.sound = &Sounds::tick, .crossFadedLevels = 2, .keepsLayer = true},
    {.sound = &Sounds::tick, .crossFadedLevels = 0},
    {.sound = &Sounds::click, .crossFadedLevels = 2},
    {.sound = &Sounds::click, .crossFadedLevels = 1},
}};

constexpr int kColumns = 5;
constexpr int kLevelsPerPage = 10;
/// How far the second page lies to the right of the first, in pixels.
constexpr float kPagePitch = 1500;

// Levels count from 1. Level 13 gives page 1, row 0 and column 2, so its centre is x = 200 + 440 +
// 1500 = 2140 and y = 150. The column needs no page, because a page holds whole rows.
Vec2 placeOf(int level) {
    const int page = (level - 1) / kLevelsPerPage;
    const int row = (level - 1) % kLevelsPerPage / kColumns;
    const int column = (level - 1) % kColumns;
    return {200 + 220 * static_cast<float>(column) + kPagePitch * static_cast<float>(page),
            150 + 300 * static_cast<float>(row)};
}

class LevelSelect : public Screen {
public:
    // Packs count from 1 too, and at() throws for a number outside the table. The reference stays
    // valid because the table is a constant of the whole program.
    LevelSelect(App& app, int pack) : Screen(app), pack_(pack), style_(kStyles.at(pack - 1)) {
        app.background.reveal(pack);
        app.extt = BackKeyMode::LevelSelect;
        for (int level = 1; level <= kLevelsPerPack; ++level) addLevel({pack, level});
    }

    void enter() override {
        dropLevels(pack_);
        back_ = &addBackButton([this] { goBack(); });
        next_ = &addForwardButton({1185, 715}, [this] {
            playSound();
            turnTo(Page::Second);
        });
    }

private:
    enum class Page { First, Second };

    void addLevel(LevelId id) {
        const Vec2 centre = placeOf(id.level);
        addKitButton(pages_, {.image = levelIcon(app_.progress, id), .at = centre, .action = [this, id] {
                                  pick(id);
                              }});
        // The stars are laid at offsets 40, 0 and -40 in turn, so a single star sits at the right.
        for (int star = 0; star < app_.progress.stars(id); ++star) {
            addImage(pages_, "yellstar.png", centre + Vec2{40 - 40 * static_cast<float>(star), 80});
        }
    }

    void playSound() { (app_.sounds.*style_.sound)(); }

    void pick(LevelId id) {
        playSound();
        // The sound has already been played, so a locked level still answers the touch but leads
        // nowhere.
        if (!app_.progress.isOpen(id)) return;
        app_.background.zoom(pack_);
        go(id.sceneName(),
           {id.level <= style_.crossFadedLevels ? Effect::CrossFade : Effect::SlideDown, 1000ms});
    }

    void turnTo(Page page) {
        page_ = page;
        // There is nothing after the second page, so the button that leads on hides there. Moving
        // the node by -1500 cancels the pitch in placeOf(): level 11, at x = 1700, comes to rest
        // at 200, where level 1 was.
        next_->visible = page == Page::First;
        pages_.tweenTo({.x = page == Page::First ? 0 : -kPagePitch, .time = 750ms, .ease = Ease::ExpoIn});
    }

    void goBack() {
        playSound();
        // From the second page, back means the first page. Only from there does it leave the
        // screen.
        if (page_ == Page::Second) {
            turnTo(Page::First);
            return;
        }
        back_->alpha = next_->alpha = 0;
        if (!style_.keepsLayer) app_.background.fadeOut(pack_);
        go("gamepacks", {Effect::SlideUp, 1000ms});
    }

    const int pack_;
    const PackStyle& style_;
    Node& pages_ = view().add();
    Page page_ = Page::First;
    Button* back_ = nullptr;
    Button* next_ = nullptr;
};

}  // namespace

std::unique_ptr<Scene> buildLevelSelect(App& app, int pack) {
    return std::make_unique<LevelSelect>(app, pack);
}

}  // namespace kestrune
