/*
 * Loads sounds by asset name and passes plays and stops on to the speaker.
 */
#include "engine/audio.h"

#include "engine/assets.h"

namespace kestrune {

Sound Audio::load(std::string_view name, Sound::Kind kind) {
    Sound sound{assets_.file(name), kind};
    speaker_.load(sound);
    return sound;
}

void Audio::play(const Sound& sound, int channel) {
    if (channel == kAnyChannel) {
        // Tries channels 33 to 48. If all are busy the loop ends at 49, and the check below drops
        // the sound.
        channel = kNumberedChannels + 1;
        while (channel <= Speaker::kChannels && playing(channel)) ++channel;
    }
    if (channel <= Speaker::kChannels) speaker_.play(sound, channel);
}

void Audio::stop(int channel) {
    if (playing(channel)) speaker_.stop(channel);
}

void Audio::stopAll() {
    for (int channel = 1; channel <= Speaker::kChannels; ++channel) stop(channel);
}

}  // namespace kestrune
