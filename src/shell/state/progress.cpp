/*
 * Gives the keys in five boxes their meaning. The two batches of defaults use store() and save
 * each box once at the end, while a single change goes through keep(), which saves at once.
 * Readers accept whatever is stored: numbers are clamped and flags compared with one value.
 */
#include "shell/state/progress.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int kMostPoints = 999'999;
constexpr int kAllPlaces = kPacks * kLevelsPerPack;

const char* keyOf(SoundSwitch which) {
    return which == SoundSwitch::Music ? "audio" : "eff";
}

std::string keyOf(Achievement achievement) {
    return "arc" + std::to_string(static_cast<int>(achievement));
}

// A missing key counts as 0. With `most` at 3, a stored 7 reads as 3 and -2 as 0. The clamp comes
// before the cast, so a value too big for int cannot wrap.
int readUpTo(const Box& box, std::string_view key, int most) {
    return static_cast<int>(std::clamp<Box::Value>(box.read(key).value_or(0), 0, most));
}

}  // namespace

Progress::Progress(BoxStore& store)
    : music(store.open("music")),
      archiev(store.open("archiev")),
      stelle(store.open("stelle")),
      score(store.open("score")),
      language(store.open("language")) {}

void Progress::writeDefaults() {
    // Covers all 80 places, the 19 without a level in pack 4 included.
    for (int number = 1; number <= kAllPlaces; ++number) {
        const LevelId id = LevelId::fromGlobalNumber(number);
        archiev.store(id.perfectKey(), 0, Write::IfAbsent);
        stelle.store(id.starsKey(), 0, Write::IfAbsent);
        // Numbers 61 to 80 get only the two keys above.
        if (!id.scored()) continue;
        if (id.level > 1) stelle.store(id.unlockKey(), 0, Write::IfAbsent);
        score.store(id.scoreKey(), 0, Write::IfAbsent);
    }
    for (Box* box : {&archiev, &stelle, &score}) box->save();
}

void Progress::writeMenuDefaults() {
    for (const auto which : {SoundSwitch::Music, SoundSwitch::Effects}) {
        music.store(keyOf(which), 1, Write::IfAbsent);
    }
    // `arc6` gets no default here. has() still answers false for it, as an empty optional does not
    // equal 1.
    for (const auto achievement :
         {Achievement::TwentyPerfectLevels, Achievement::FinishWithoutStars,
          Achievement::FinishWithoutEditing, Achievement::BallLostAfterFinish, Achievement::HundredStars}) {
        archiev.store(keyOf(achievement), 0, Write::IfAbsent);
    }
    language.store("lang", idOf(Language::English), Write::IfAbsent);
    for (Box* box : {&music, &archiev, &language}) box->save();
}

Language Progress::lang() const {
    // A missing id becomes 0, which is out of range like 6 and gives English. Localized indexes
    // its array by the id, so no other value may pass.
    const Box::Value id = language.read("lang").value_or(0);
    return id >= 1 && id <= kLanguages ? static_cast<Language>(id) : Language::English;
}

void Progress::setLang(Language lang) {
    language.keep("lang", idOf(lang));
}

bool Progress::isOn(SoundSwitch which) const {
    // A missing key gives an empty optional, which differs from 0, so a switch that was never
    // stored is on.
    return music.read(keyOf(which)) != 0;
}

void Progress::setOn(SoundSwitch which, bool on) {
    music.keep(keyOf(which), on ? 1 : 0);
}

bool Progress::isOpen(LevelId level) const {
    // The level count is checked first, so no stored flag can open pack 4's level 2.
    return level.level == 1 ||
           (level.level <= levelsInPack(level.pack) && stelle.read(level.unlockKey()) == 1);
}

void Progress::unlockLevelAfter(LevelId level) {
    if (const auto next = level.next()) stelle.keep(next->unlockKey(), 1);
}

int Progress::stars(LevelId level) const {
    return readUpTo(stelle, level.starsKey(), kStarsPerLevel);
}

void Progress::recordStars(LevelId level, int count) {
    if (level.scored()) stelle.keep(level.starsKey(), count, Write::IfHigher);
}

int Progress::bestScore(LevelId level) const {
    return readUpTo(score, level.scoreKey(), kMostPoints);
}

void Progress::recordScore(LevelId level, int points) {
    if (level.scored()) score.keep(level.scoreKey(), points, Write::IfHigher);
}

int Progress::totalScore(int levels) const {
    // With 60 levels of at most 999,999 points each, the sum stays below 60 million and fits an
    // int before it is capped.
    int total = 0;
    for (int number = 1; number <= levels; ++number) total += bestScore(LevelId::fromGlobalNumber(number));
    return std::min(total, kMostPoints);
}

bool Progress::isPerfect(LevelId level) const {
    return archiev.read(level.perfectKey()) == 1;
}

void Progress::markPerfect(LevelId level) {
    archiev.keep(level.perfectKey(), 1);
}

bool Progress::has(Achievement achievement) const {
    return archiev.read(keyOf(achievement)) == 1;
}

void Progress::award(Achievement achievement) {
    archiev.keep(keyOf(achievement), 1);
}

}  // namespace kestrune
