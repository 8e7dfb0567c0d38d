#pragma once

#include <functional>
#include <vector>

namespace kestrune {

enum class Key { Back, VolumeUp, VolumeDown, Other };
enum class KeyPhase { Down, Up };

struct KeyEvent {
    Key key;
    KeyPhase phase;
};

/// The hardware keys. Handlers are app-wide and stay for the rest of the run.
class Keys {
public:
    /// Returns true to keep the device from acting on the key itself.
    using Handler = std::function<bool(KeyEvent)>;

    void addHandler(Handler handler) { handlers_.push_back(std::move(handler)); }

    /// Every handler gets every event, the one added last first. True if any of them handled it.
    bool deliver(KeyEvent event) const {
        const std::vector<Handler> handlers = handlers_;  // a handler may enter a scene that adds another
        bool handled = false;
        for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
            handled = (*handler)(event) || handled;
        }
        return handled;
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace kestrune
