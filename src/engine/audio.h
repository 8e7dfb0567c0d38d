#pragma once

#include <string>
#include <string_view>

namespace kestrune {

class Assets;

struct Sound {
    enum class Kind {
        /// Loaded whole, and played once.
        Effect,
        /// Read from its file while it plays, and looped without end. Only one plays at a time.
        Stream,
    };

    std::string file;
    Kind kind = Kind::Effect;
};

/// The sound device: channels 1 to kChannels, each playing one sound at a time.
class Speaker {
public:
    static constexpr int kChannels = 48;

    virtual ~Speaker() = default;
    virtual void load(const Sound& sound) = 0;
    /// Plays a loaded sound from its beginning, in place of whatever the channel played.
    virtual void play(const Sound& sound, int channel) = 0;
    virtual void stop(int channel) = 0;
    virtual bool playing(int channel) const = 0;
    /// Holds every channel where it is, for as long as time stands still.
    virtual void setPaused(bool paused) = 0;
};

/// Asks for any channel that is free. These lie above the numbered ones, so no numbered play cuts them off.
constexpr int kAnyChannel = 0;

class Audio {
public:
    static constexpr int kNumberedChannels = 32;

    Audio(const Assets& assets, Speaker& speaker) : assets_(assets), speaker_(speaker) {}

    Sound load(std::string_view name, Sound::Kind kind = Sound::Kind::Effect);
    /// With kAnyChannel and none free, the sound is left out.
    void play(const Sound& sound, int channel);
    bool playing(int channel) const { return speaker_.playing(channel); }
    /// Also rewinds a stream.
    void stop(int channel);
    void stopAll();

private:
    const Assets& assets_;
    Speaker& speaker_;
};

}  // namespace kestrune
