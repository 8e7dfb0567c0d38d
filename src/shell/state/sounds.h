#pragma once

#include "engine/audio.h"
#include "shell/state/progress.h"

namespace kestrune {

/// The sounds of the game, played as far as the player's two switches allow.
class Sounds {
public:
    static constexpr int kMusicChannel = 1;
    static constexpr int kClickChannel = 2;

    Sounds(Audio& audio, const Progress& progress) : audio_(audio), progress_(progress) {}

    /// Music that plays already is left playing.
    void startMusic() {
        if (progress_.isOn(SoundSwitch::Music) && !audio_.playing(kMusicChannel)) {
            audio_.play(backgroundMusic, kMusicChannel);
        }
    }

    void play(const Sound& effect, int channel = kAnyChannel) {
        if (progress_.isOn(SoundSwitch::Effects)) audio_.play(effect, channel);
    }
    void click() { play(clic, kClickChannel); }
    void tick() { play(tickSound); }

    void stop(int channel) { audio_.stop(channel); }
    void stopAll() { audio_.stopAll(); }

private:
    Audio& audio_;
    const Progress& progress_;

public:
    const Sound backgroundMusic = audio_.load("bgmusic.mp3", Sound::Kind::Stream);
    const Sound clic = audio_.load("butt.wav");
    const Sound bounce = audio_.load("bounce.mp3");
    /// The ball is lost.
    const Sound out = audio_.load("repl.mp3");
    /// The level is finished.
    const Sound tada = audio_.load("tada.mp3");
    /// A star is taken.
    const Sound magic = audio_.load("magic.mp3");
    /// Into a tube or a whirl.
    const Sound dentro = audio_.load("in.mp3");
    /// Out of a tube or a whirl.
    const Sound fuori = audio_.load("out.mp3");
    const Sound tickSound = audio_.load("tick.wav");
};

}  // namespace kestrune
