/*
 * Plays sounds through SDL_mixer: effects on numbered channels, and one music stream that borrows
 * the channel number given to the latest play() of a stream. A sound has to be loaded before it is
 * played, because play() looks it up by file name. If the device did not open, each operation
 * returns at once and playing() answers false.
 */
#include "platform/mixer.h"

#include <ostream>

#include "engine/assets.h"

namespace kestrune {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms, so a sound starts within the frame that caused it.
constexpr int kBufferSamples = 1024;
constexpr int kEndlessly = -1;
constexpr int kEveryChannel = -1;

}  // namespace

Mixer::Mixer(std::ostream& console)
    : open_(audio_.running() &&
            Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    if (open_) {
        // SDL_mixer numbers channels from 0, so one extra makes the number kChannels itself
        // usable.
        Mix_AllocateChannels(kChannels + 1);
    } else {
        console << "kestrune: playing without sound: " << SDL_GetError() << std::endl;
    }
}

Mixer::~Mixer() {
    // Chunks and music have to be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after this body had closed it.
    effects_.clear();
    streams_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::load(const Sound& sound) {
    if (!open_) return;
    const char* file = sound.file.c_str();
    const bool loaded = sound.kind == Sound::Kind::Stream
                            ? streams_.emplace(file, Mix_LoadMUS(file)).first->second != nullptr
                            : effects_.emplace(file, Mix_LoadWAV(file)).first->second != nullptr;
    if (!loaded) throw AssetError(file, Mix_GetError());
}

void Mixer::play(const Sound& sound, int channel) {
    if (!open_) return;
    // Needed because an effect may start on the number the stream holds; SDL_mixer would let the
    // music run on beside it.
    stop(channel);
    if (sound.kind == Sound::Kind::Stream) {
        streamChannel_ = channel;
        Mix_PlayMusic(streams_.at(sound.file).get(), kEndlessly);
    } else {
        Mix_PlayChannel(channel, effects_.at(sound.file).get(), 0);
    }
}

void Mixer::stop(int channel) {
    if (!open_) return;
    // Must be asked before play() moves streamChannel_, or the old stream's number is lost.
    if (channel == streamChannel_) Mix_HaltMusic();
    Mix_HaltChannel(channel);
}

bool Mixer::playing(int channel) const {
    return open_ && (Mix_Playing(channel) != 0 || (channel == streamChannel_ && Mix_PlayingMusic() != 0));
}

void Mixer::setPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(kEveryChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kEveryChannel);
        Mix_ResumeMusic();
    }
}

}  // namespace kestrune
