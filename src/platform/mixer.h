#pragma once

#include <SDL_mixer.h>

#include <iosfwd>
#include <map>
#include <string>

#include "engine/audio.h"
#include "platform/sdl.h"

namespace kestrune {

/// The sound device. Where there is none, it plays nothing.
class Mixer : public Speaker {
public:
    explicit Mixer(std::ostream& console);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    void load(const Sound& sound) override;
    void play(const Sound& sound, int channel) override;
    void stop(int channel) override;
    bool playing(int channel) const override;
    void setPaused(bool paused) override;

private:
    SdlSystem audio_{SDL_INIT_AUDIO};
    bool open_;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::map<std::string, Handle<Mix_Music, Mix_FreeMusic>> streams_;
    /// SDL_mixer plays its one stream beside the channels. This is the channel that it stands in for.
    int streamChannel_ = 0;
};

}  // namespace kestrune
