/*
 * Lets the player set a platform's bounce before the launch. A tap opens plus and minus buttons;
 * each press changes a count of halves and shows the new value as rising, fading text. At the
 * launch the count is divided by two and becomes the bounce of the solid body.
 */
#include "engine/text.h"
#include "levelscene/second/platform.h"

namespace kestrune::second {
namespace {

constexpr Vec2 kValueOffset{-50, -50};
constexpr float kValueRise = 150;
constexpr auto kValueTime = 600ms;

/// A platform whose bounce the player sets, in halves. It has no body until the launch.
class BouncePlatform : public SingleUsePlatform {
public:
    BouncePlatform(Board& board, const PlatformRecord& record)
        : SingleUsePlatform(board, record),
          editor_(board),
          picture_(editor_.addOpener({.image = "piatt3.png",
                                      .at = topLeft(record.at),
                                      .box = kPlatformTouchBox,
                                      .action = [this] { edit(); },
                                      .onPress = [&board] { board.report(Use::BouncePlatformTouched); }},
                                     record.rotation)),
          halves_(static_cast<int>(record.bounce * 2)) {}

    void launch() override { makeSolid(picture_, static_cast<float>(halves_) / 2); }

private:
    void edit() {
        addControls(editor_, picture_, {"plus", [this] { change(+1); }}, {"meno", [this] { change(-1); }});
    }

    void change(int halves) {
        // The count stops at zero but has no upper limit.
        halves_ = std::max(halves_ + halves, 0);
        // Five halves read "2.5", four read "2" and one reads "0.5".
        const std::string value = std::to_string(halves_ / 2) + (halves_ % 2 == 0 ? "" : ".5");
        Text& text = addText(board_.field, value, systemFont(75), topLeft(picture_.position + kValueOffset));
        text.tweenTo({.y = text.position.y - kValueRise, .alpha = 0, .time = kValueTime, .onDone = [&text] {
                          text.remove();
                      }});
    }

    // Must stay declared before picture_, which is made through it during construction.
    Editor editor_;
    Node& picture_;
    int halves_;
};

}  // namespace

void addBouncePlatform(Board& board, const PlatformRecord& record) {
    board.add<BouncePlatform>(record);
}

}  // namespace kestrune::second
