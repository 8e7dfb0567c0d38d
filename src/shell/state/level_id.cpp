/*
 * Derives a level's scene name and storage keys from its pack's table row and its number. The way
 * back from a scene name builds each name in turn and compares, so both directions follow the same
 * rule.
 */
#include "shell/state/level_id.h"

#include <array>

namespace kestrune {
namespace {

struct Pack {
    const char* menuScene;
    const char* scenePrefix;
    const char* keyPrefix;
    int levels;
};

constexpr std::array<Pack, kPacks> kPackTable{{
    {"inception", "incL", "", kLevelsPerPack},
    {"eureka", "eurL", "e", kLevelsPerPack},
    {"colors", "colL", "c", kLevelsPerPack},
    {"darks", "darkL", "d", 1},
}};

// Packs count from 1 and rows from 0. Pack 0 or 5 makes at() throw std::out_of_range.
const Pack& packOf(int pack) {
    return kPackTable.at(static_cast<std::size_t>(pack - 1));
}

}  // namespace

std::string_view packMenuScene(int pack) {
    return packOf(pack).menuScene;
}

int levelsInPack(int pack) {
    return packOf(pack).levels;
}

std::optional<LevelId> LevelId::fromSceneName(std::string_view name) {
    for (int pack = 1; pack <= kPacks; ++pack) {
        // next() ends each pack, so "darkL2" is not found: pack 4 stops after level 1.
        for (std::optional<LevelId> id = LevelId{pack, 1}; id; id = id->next()) {
            if (id->sceneName() == name) return id;
        }
    }
    return std::nullopt;
}

std::optional<LevelId> LevelId::next() const {
    return level < levelsInPack(pack) ? std::optional(LevelId{pack, level + 1}) : std::nullopt;
}

std::string LevelId::sceneName() const {
    return packOf(pack).scenePrefix + std::to_string(level);
}

std::string LevelId::starsKey() const {
    // Pack 2 gives "estars" for level 1, then "estars2".
    return packOf(pack).keyPrefix + ("stars" + (level == 1 ? "" : std::to_string(level)));
}

std::string LevelId::unlockKey() const {
    return packOf(pack).keyPrefix + ("poss" + std::to_string(level));
}

std::string LevelId::perfectKey() const {
    // Needs no pack prefix: pack 2, level 3 gives "L23".
    return "L" + std::to_string(globalNumber());
}

std::string LevelId::scoreKey() const {
    return perfectKey() + "score";
}

}  // namespace kestrune
