/*
 * Takes the place of a real platform's speaker, device and network. Sounds are noted for a test to
 * look at, and requests wait until poll() fails them.
 */
#include "support/test_platform.h"

#include "engine/assets.h"
#include "platform/fonts.h"

namespace kestrune {

void TestSpeaker::play(const Sound& sound, int channel) {
    // A channel above the numbered ones is noted as kAnyChannel and does not count as playing.
    const bool numbered = channel <= Audio::kNumberedChannels;
    heard_.push_back(
        {std::filesystem::path(sound.file).filename().string(), numbered ? channel : kAnyChannel});
    if (numbered) channels_.insert(channel);
}

void TestDevice::answerAlert(int button) {
    // The alert is taken off the list before its handler runs, so the handler may show another.
    const Alert alert = alerts.at(0);
    alerts.erase(alerts.begin());
    if (alert.onAnswer) alert.onAnswer(button);
}

void NoNetwork::send(const HttpRequest& /*request*/, Lifetime::Watch owner, AnswerHandler onAnswer) {
    waiting_.emplace_back(std::move(owner), std::move(onAnswer));
}

void NoNetwork::probe(const std::string& /*host*/, int /*port*/, Lifetime::Watch owner,
                      ProbeHandler onResult) {
    // A probe waits as an empty request, whose failure is reported as false.
    send({}, std::move(owner), [onResult = std::move(onResult)](const HttpAnswer&) { onResult(false); });
}

void NoNetwork::poll(Duration /*now*/) {
    // The list is emptied first, so a request sent by a handler waits for the next poll.
    for (const auto& [owner, onAnswer] : std::exchange(waiting_, {})) {
        if (owner.alive()) onAnswer({.failure = "There is no network."});
    }
}

Platform TestPlatform::platform() {
    // Only caches of files, which spare each of a search's thousands of games from reading them again.
    static Assets assets(KESTRUNE_ASSETS);
    static Fonts fonts(assets);
    return {assets, fonts, speaker, device, *network, store, console};
}

}  // namespace kestrune
