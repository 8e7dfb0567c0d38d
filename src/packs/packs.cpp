#include "packs/packs.h"

#include "levelscene/first/first_scene.h"
#include "levelscene/second/second_scene.h"
#include "packs/pack1/pack1.h"
#include "packs/pack2/pack2.h"
#include "packs/pack3/pack3.h"
#include "packs/pack4/pack4.h"

namespace kestrune {
namespace {

/// A record's generation picks its scene, through the levelScene() of its own namespace.
template <class Record>
void addPack(std::vector<SceneEntry>& scenes, int pack, std::span<const Record* const> records) {
    int level = 0;
    for (const Record* record : records) scenes.push_back(levelScene({pack, ++level}, *record));
}

}  // namespace

std::vector<SceneEntry> levels() {
    std::vector<SceneEntry> scenes;
    addPack(scenes, 1, first::pack1());
    addPack(scenes, 2, first::pack2());
    addPack(scenes, 3, second::pack3());
    addPack(scenes, 4, second::pack4());
    return scenes;
}

}  // namespace kestrune
