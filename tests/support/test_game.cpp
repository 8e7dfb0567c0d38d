/*
 * Starts a whole game on a test platform as a TestSetup describes, then jumps to the scene if one
 * is named. The device name, network and stored values are put in place before the game is made.
 */
#include "support/test_game.h"

namespace kestrune {
namespace {

Platform prepare(TestPlatform& platform, const TestSetup& setup) {
    platform.device.name = setup.platformName;
    // Has to precede platform(), which hands on the network that is set at that moment.
    if (setup.network != nullptr) platform.network = setup.network;
    for (const Stored& stored : setup.stored) platform.store.open(stored.box).keep(stored.key, stored.value);
    return platform.platform();
}

}  // namespace

RunningGame::RunningGame(const TestSetup& setup)
    : platform_(setup.progressFile ? TestPlatform(*setup.progressFile) : TestPlatform()),
      game_(prepare(platform_, setup), setup.settings) {}

TestGame::TestGame(const TestSetup& setup) : RunningGame(setup), Player(game_.engine()) {
    if (!setup.scene.empty()) game_.jumpTo(setup.scene);
}

}  // namespace kestrune
