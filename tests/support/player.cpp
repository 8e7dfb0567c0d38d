/*
 * Plays the game as a person would, through touches, keys and passing frames, and reads back what
 * is drawn. Touches and keys go to the engine at once and let no time pass; wait, waitUntil and
 * settle advance it. What a test sees comes from a fresh draw list, except for find, which
 * searches the tree of nodes itself.
 */
#include "support/player.h"

#include <stdexcept>

#include "engine/assets.h"
#include "engine/draw_list.h"

namespace kestrune {
namespace {

// Searches depth first, the last child first and a node after its children, so that of several
// images with the name the last in the tree's order is found. An invisible node hides everything
// below it.
const Image* findIn(const Node& node, std::string_view name) {
    if (!node.visible) return nullptr;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (const Image* found = findIn(**child, name)) return found;
    }
    const auto* image = dynamic_cast<const Image*>(&node);
    return image != nullptr && image->name() == name ? image : nullptr;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << '"' << seen.name << "\" at " << seen.centre << ", alpha " << seen.alpha;
}

void Player::touch(TouchPhase phase, Vec2 point) {
    finger_ = point;
    engine_.touch(phase, point);
}

void Player::tap(Vec2 point) {
    press(point);
    release();
}

void Player::drag(Vec2 from, Vec2 to) {
    press(from);
    moveTo((from + to) / 2);
    moveTo(to);
    release();
}

void Player::pressBackKey() {
    engine_.key({Key::Back, KeyPhase::Down});
    engine_.key({Key::Back, KeyPhase::Up});
}

void Player::wait(Duration time) {
    // Rounds up to whole frames; a time of zero or less lets none pass.
    for (Duration passed{}; passed < time; passed += kFrame) engine_.advance();
}

bool Player::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the first frame and once more when the limit is reached, so a
    // success in the last frame still counts.
    for (Duration passed{}; !condition(); passed += kFrame) {
        if (passed >= limit) return false;
        engine_.advance();
    }
    return true;
}

void Player::settle() {
    while (engine_.scenes.changing()) engine_.advance();
}

std::vector<Seen> Player::screen() const {
    DrawList list;
    engine_.draw(list);
    std::vector<Seen> screen;
    for (const Sprite& sprite : list.sprites()) {
        const Vec2 xAxis = sprite.transform.xAxis;
        // The x axis carries both turn and size: (0, 2) means 90 degrees and scale 2.
        Seen seen{.centre = sprite.transform.origin,
                  .rotation = std::atan2(xAxis.y, xAxis.x) / kRadiansPerDegree,
                  .scale = length(xAxis),
                  .alpha = sprite.tint.alpha};
        if (const auto* picture = std::get_if<const Picture*>(&sprite.content)) seen.name = (*picture)->name;
        if (const auto* lettering = std::get_if<Lettering>(&sprite.content)) {
            seen.name = lettering->text;
            // An embossed text is drawn twice, its shadow first.
            if (!screen.empty() && screen.back().name == seen.name && screen.back().alpha < seen.alpha &&
                length(screen.back().centre - seen.centre) < 5) {
                // Only the face stays, so that a text counts once. Equal texts 5 px or more apart
                // are both kept.
                screen.pop_back();
            }
        }
        screen.push_back(std::move(seen));
    }
    return screen;
}

std::vector<Seen> Player::all(std::string_view name) const {
    std::vector<Seen> found = screen();
    std::erase_if(found, [name](const Seen& seen) { return seen.name != name; });
    return found;
}

Seen Player::look(std::string_view name) const {
    const std::vector<Seen> found = all(name);
    if (found.empty()) throw std::runtime_error(std::string(name) + " is not to be seen in " + scene());
    // The last one drawn, which lies on top of the others.
    return found.back();
}

const Image* Player::find(std::string_view name) const {
    return findIn(engine_.stage.root(), name);
}

}  // namespace kestrune
