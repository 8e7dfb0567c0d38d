#include "packs/packs.h"

#include "levelscene/first/first_scene.h"
#include "packs/pack1/pack1.h"
#include "packs/pack2/pack2.h"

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
    return scenes;
}

}  // namespace kestrune
