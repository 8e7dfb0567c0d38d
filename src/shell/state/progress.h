#pragma once

#include "engine/box_store.h"
#include "shell/state/language.h"
#include "shell/state/level_id.h"

namespace kestrune {

constexpr int kStarsPerLevel = 3;

/// The values are the digits of the keys `arc1` to `arc6`.
enum class Achievement {
    TwentyPerfectLevels = 1,
    FinishWithoutStars,
    FinishWithoutEditing,
    BallLostAfterFinish,
    HundredStars,
    HundredThousandPoints,
};

/// Stored under the keys `audio` and `eff`.
enum class SoundSwitch { Music, Effects };

/// What the game remembers between runs: the meaning of the keys in its boxes.
/// Every change is saved at once, and whatever is stored, every answer is within its range.
class Progress {
public:
    explicit Progress(BoxStore& store);

    /// Start-up's batch of zeros. Changes nothing that is stored already.
    void writeDefaults();
    /// The main menu's batch: the sound switches, five achievements and the language.
    void writeMenuDefaults();

    Language lang() const;
    void setLang(Language lang);
    bool isOn(SoundSwitch which) const;
    void setOn(SoundSwitch which, bool on);

    bool isOpen(LevelId level) const;
    /// Does nothing for the last level of a pack.
    void unlockLevelAfter(LevelId level);

    // A record only ever rises, and a level that is not scored() keeps none.
    int stars(LevelId level) const;
    void recordStars(LevelId level, int count);
    int bestScore(LevelId level) const;
    void recordScore(LevelId level, int points);
    /// The sum of the best scores of the first `levels` levels, at most what six digits can show.
    int totalScore(int levels = kScoredLevels) const;

    bool isPerfect(LevelId level) const;
    void markPerfect(LevelId level);
    bool has(Achievement achievement) const;
    void award(Achievement achievement);

    Box& music;
    Box& archiev;
    Box& stelle;
    Box& score;
    Box& language;
};

}  // namespace kestrune
