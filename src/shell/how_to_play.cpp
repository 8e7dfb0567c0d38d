#include "engine/scroll_view.h"
#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

constexpr int kPages = 9;
constexpr float kPagePitch = 800;

class HowToPlay : public Screen {
public:
    explicit HowToPlay(App& app) : Screen(app) {
        addImage(view(), "bgn.png", topLeft({0, 0}));
        addImage(view(), "back.png",
                 topLeft({20, 640}));  // stands in for the button until the scene has arrived

        auto& strip = overlay().add<ScrollView>(Rect{0, 20, 1000, 220}, Vec2{7500, 200});
        // The pages reach beyond the strip. They are shown whole, and can be dragged wherever they are seen.
        strip.clip.reset();
        for (int page = 0; page < kPages; ++page) {
            const std::string picture =
                localizedImage("extut", app.progress.lang(), std::to_string(page + 1));
            const Vec2 corner{250 + kPagePitch * static_cast<float>(page), 0};
            addImage(strip.content(), picture, topLeft(corner)).onTouch = strip.onTouch;
        }
        strip_ = strip;
    }

    void enter() override {
        app_.extt = BackKeyMode::HowToPlay;
        drop({"menu"});
        addBackButton([this] {
            app_.sounds.click();
            go("menu", {Effect::CrossFade, 500ms});
        });
    }

    void leave() override {
        if (strip_) strip_->remove();
    }

private:
    Ref<Node> strip_;
};

}  // namespace

std::unique_ptr<Scene> buildHowToPlay(App& app) {
    return std::make_unique<HowToPlay>(app);
}

}  // namespace kestrune
