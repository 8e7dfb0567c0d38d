#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/image.h"

namespace kestrune {

/// A picture or a text as it appears on the screen.
struct Seen {
    /// The picture's file name, or the text.
    std::string name;
    Vec2 centre;
    /// Degrees, above -180 and up to 180.
    float rotation = 0;
    float scale = 1;
    float alpha = 1;
};

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, const Seen& seen);

/// Does to an engine what a player can: touch, press the back key, wait and look.
class Player {
public:
    explicit Player(Engine& engine) : engine_(engine) {}

    // Touches take no time, so any number of them fit between two frames.
    void press(Vec2 point) { touch(TouchPhase::Began, point); }
    void moveTo(Vec2 point) { touch(TouchPhase::Moved, point); }
    void release() { touch(TouchPhase::Ended, finger_); }
    void cancelTouch() { touch(TouchPhase::Cancelled, finger_); }
    void tap(Vec2 point);
    /// Taps the centre of the front-most picture or text of that name. Throws if none is on the screen.
    void tap(std::string_view name) { tap(look(name).centre); }
    void drag(Vec2 from, Vec2 to);
    void pressBackKey();

    /// Lets whole frames pass, as many as cover `time`.
    void wait(Duration time);
    /// Lets frames pass until `condition` holds. False if it does not within `limit`.
    bool waitUntil(const std::function<bool()>& condition, Duration limit = 60s);
    /// Waits for the end of a scene change.
    void settle();

    const std::string& scene() const { return engine_.scenes.current(); }
    /// Everything that is drawn, back to front. What is hidden, off the screen or under a backdrop is not.
    std::vector<Seen> screen() const;
    std::vector<Seen> all(std::string_view name) const;
    bool sees(std::string_view name) const { return !all(name).empty(); }
    /// The front-most picture or text of that name. Throws if none is on the screen.
    Seen look(std::string_view name) const;
    /// The front-most picture of that name that is not hidden, wherever it is: a ball above the screen, say.
    const Image* find(std::string_view name) const;

private:
    void touch(TouchPhase phase, Vec2 point);

    Engine& engine_;
    Vec2 finger_;
};

}  // namespace kestrune
