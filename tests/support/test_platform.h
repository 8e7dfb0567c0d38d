#pragma once

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/box_store.h"
#include "engine/engine.h"

namespace kestrune {

/// A sound that was played: its file name, and its channel or kAnyChannel.
struct Heard {
    std::string name;
    int channel = kAnyChannel;

    friend bool operator==(const Heard&, const Heard&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
        return out << heard.name << " on channel " << heard.channel;
    }
};

/// Notes what is played. A sound on a numbered channel plays until it is stopped, any other ends at once.
class TestSpeaker : public Speaker {
public:
    void load(const Sound& /*sound*/) override {}
    void play(const Sound& sound, int channel) override;
    void stop(int channel) override { channels_.erase(channel); }
    bool playing(int channel) const override { return channels_.contains(channel); }
    void setPaused(bool /*paused*/) override {}

    /// What was played since the last call.
    std::vector<Heard> takeHeard() { return std::exchange(heard_, {}); }

private:
    std::vector<Heard> heard_;
    std::set<int> channels_;
};

/// Notes what the game asks of the system.
class TestDevice : public Device {
public:
    std::string platformName() const override { return name; }
    void showAlert(Alert alert) override { alerts.push_back(std::move(alert)); }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void hideStatusBar() override {}
    void quit() override { hasQuit = true; }

    /// Presses a button, from 1, of the oldest alert.
    void answerAlert(int button);

    std::string name = "Linux";
    /// Those that have not been answered, oldest first.
    std::vector<Alert> alerts;
    std::vector<std::string> openedUrls;
    bool hasQuit = false;
};

/// A platform without window or sound, with the real assets and fonts.
class TestPlatform {
public:
    /// Keeps the boxes in memory.
    TestPlatform() = default;
    /// Keeps the boxes in a file, as the real game does.
    explicit TestPlatform(const std::filesystem::path& progressFile) : store(progressFile, console) {}

    Platform platform();

    std::ostringstream console;
    BoxStore store;
    TestSpeaker speaker;
    TestDevice device;
};

}  // namespace kestrune
