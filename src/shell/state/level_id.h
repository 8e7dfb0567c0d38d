#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

constexpr int kPacks = 4;
/// Places in a pack's menu and in the key families. Pack 4 fills only the first.
constexpr int kLevelsPerPack = 20;
/// Packs 1 to 3 keep stars, scores and unlock flags; pack 4's level keeps nothing.
constexpr int kScoredLevels = 3 * kLevelsPerPack;

/// The scene of a pack's level-select menu.
std::string_view packMenuScene(int pack);
int levelsInPack(int pack);

/// A level, and every name and key that follows from its numbers. Both count from 1.
struct LevelId {
    int pack = 1;
    int level = 1;

    static constexpr LevelId fromGlobalNumber(int number) {
        return {(number - 1) / kLevelsPerPack + 1, (number - 1) % kLevelsPerPack + 1};
    }
    static std::optional<LevelId> fromSceneName(std::string_view name);

    /// 1 to 80, counted through all packs.
    constexpr int globalNumber() const { return kLevelsPerPack * (pack - 1) + level; }
    constexpr bool scored() const { return globalNumber() <= kScoredLevels; }
    /// None after the last level of a pack.
    std::optional<LevelId> next() const;

    std::string sceneName() const;
    std::string starsKey() const;
    /// The flag that opens this level. Level 1 is always open and has none.
    std::string unlockKey() const;
    std::string perfectKey() const;
    std::string scoreKey() const;

    friend constexpr bool operator==(LevelId, LevelId) = default;
};

}  // namespace kestrune
