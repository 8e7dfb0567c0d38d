#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

struct Alert {
    std::string title;
    std::string message;
    /// One to three.
    std::vector<std::string> buttons;
    /// Called later, between frames, with the number of the pressed button, from 1. Not called if the alert
    /// is closed in another way. An alert outlives any scene, so this must not point into one.
    std::function<void(int button)> onAnswer;
};

/// What the game asks of the system that it runs on.
class Device {
public:
    virtual ~Device() = default;
    /// "Android", "iOS", "Linux" and so on.
    virtual std::string platformName() const = 0;
    /// Returns at once. Alerts are shown one after another.
    virtual void showAlert(Alert alert) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void hideStatusBar() = 0;
    /// Ends the process before another frame has run.
    virtual void quit() = 0;
};

}  // namespace kestrune
