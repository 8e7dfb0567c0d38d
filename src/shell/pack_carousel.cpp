#include <array>

#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

/// One for each pack, and one that closes the row.
constexpr std::array kSlidePictures{"iniziob.png", "iniziob2.png", "iniziob3.png", "iniziob4.png",
                                    "iniziobn.png"};
constexpr int kSlides = kSlidePictures.size();

/// A longer drag turns to the next slide, in pixels.
constexpr float kSwipeDistance = 40;
constexpr auto kSlideTime = 400ms;
constexpr auto kMarkerFade = 100ms;

/// Only the levels up to this one, counted through the packs, earn a perfect-level flag.
constexpr int kFlaggedLevels = 50;
constexpr int kPerfectLevelsToAchieve = 20;
constexpr int kStarsToAchieve = 100;

/// Turns the star records into perfect-level flags and two achievements. Nothing else sets these.
void reviewStars(Progress& progress) {
    int stars = 0;
    int perfectLevels = 0;
    for (int number = 1; number <= kScoredLevels; ++number) {
        const LevelId id = LevelId::fromGlobalNumber(number);
        stars += progress.stars(id);
        if (number > kFlaggedLevels) continue;
        if (progress.stars(id) == kStarsPerLevel) progress.markPerfect(id);
        if (progress.isPerfect(id)) ++perfectLevels;
    }
    if (perfectLevels >= kPerfectLevelsToAchieve) progress.award(Achievement::TwentyPerfectLevels);
    if (stars >= kStarsToAchieve) progress.award(Achievement::HundredStars);
}

class PackCarousel : public Screen {
public:
    explicit PackCarousel(App& app) : Screen(app) {
        reviewStars(app.progress);

        Image& backdrop = addImage(view(), "bgn3.png", {640, 200});
        backdrop.onTouch = [this, &backdrop](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) backdrop.takeTouchFocus();
            swipe(touch);
            return true;
        };
        addImage(view(), "posiz.png", {603, 708});
        marker_ = &addImage(view(), "posc.png", markerPlace());
        for (int index = 0; index < kSlides; ++index) addSlide(index);
    }

    void enter() override {
        app_.extt = BackKeyMode::PackCarousel;
        for (int pack = 1; pack <= kPacks; ++pack) drop({packMenuScene(pack)});
        if (back_ != nullptr) return;
        back_ = &addBackButton([this] {
            app_.sounds.tick();
            back_->alpha = 0;
            go("menu", {Effect::SlideUp, 500ms});
        });
    }

private:
    void addSlide(int index) {
        Image& slide = addImage(view(), kSlidePictures[index], {restingX(index), 300});
        const Vec2 room = kContentArea.size();
        const float fit = std::min({1.0F, room.x / slide.size().x, room.y / slide.size().y});
        slide.scale = {fit, fit};
        slides_[index] = &slide;
        if (index >= kPacks) return;
        slide.onTap = [this, pack = index + 1] {
            app_.sounds.click();
            go(packMenuScene(pack), {Effect::SlideDown, 1000ms});
        };
    }

    /// The middle of the screen for the current slide, and a screen's width to either side for the others.
    float restingX(int index) const {
        return kContentArea.centre().x +
               kContentArea.size().x * static_cast<float>(std::clamp(index - current_, -1, 1));
    }

    Vec2 markerPlace() const { return {500 + 46 * static_cast<float>(current_), 705}; }

    void swipe(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) fingerX_ = touch.point.x;
        if (!fingerX_) return;
        if (touch.phase == TouchPhase::Moved) {
            dragBy(touch.point.x - *fingerX_);
            fingerX_ = touch.point.x;
        } else if (touch.over()) {
            fingerX_.reset();
            const float distance = touch.point.x - touch.start.x;
            if (std::abs(distance) > kSwipeDistance) turnTo(current_ + (distance < 0 ? 1 : -1));
            settle();
        }
    }

    void dragBy(float step) {
        arrival_.cancel();
        for (int index = 0; index < kSlides; ++index) {
            if (std::abs(index - current_) <= 1) slides_[index]->position.x += step;
        }
    }

    void turnTo(int index) {
        if (index < 0 || index >= kSlides) return;
        current_ = index;
        marker_->tweenTo({.alpha = 0, .time = kMarkerFade, .onDone = [this] {
                              marker_->position = markerPlace();
                              marker_->tweenTo({.alpha = 1, .time = kMarkerFade});
                          }});
    }

    /// Sends every slide home, not just the two that change places: a quick hand may have caught any of them.
    void settle() {
        for (int index = 0; index < kSlides; ++index) {
            const TweenHandle move =
                slides_[index]->tweenTo({.x = restingX(index), .time = kSlideTime, .ease = Ease::ExpoOut});
            if (index == current_) arrival_ = move;
        }
    }

    std::array<Image*, kSlides> slides_{};
    Image* marker_ = nullptr;
    Button* back_ = nullptr;
    int current_ = 0;
    /// Where the finger last was, for as long as it drags.
    std::optional<float> fingerX_;
    /// The current slide's way to the middle, on which a finger can catch it.
    TweenHandle arrival_;
};

}  // namespace

std::unique_ptr<Scene> buildPackCarousel(App& app) {
    return std::make_unique<PackCarousel>(app);
}

}  // namespace kestrune
