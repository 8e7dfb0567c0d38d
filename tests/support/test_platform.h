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

/// Reaches nothing: every request fails, as on a device that is offline.
class NoNetwork : public Network {
public:
    void send(const HttpRequest& request, Lifetime::Watch owner, AnswerHandler onAnswer) override;
    void probe(const std::string& host, int port, Lifetime::Watch owner, ProbeHandler onResult) override;
    void poll(Duration now) override;

private:
    std::vector<std::pair<Lifetime::Watch, AnswerHandler>> waiting_;
};

/// A platform without window, sound or network, with the real assets and fonts.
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
    NoNetwork noNetwork;
    /// A test may put a real one here before it asks for the platform.
    Network* network = &noNetwork;
};

}  // namespace kestrune
