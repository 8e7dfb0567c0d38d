#pragma once

#include <gmock/gmock.h>

#include "engine/shape.h"
#include "support/matchers.h"
#include "support/player.h"
#include "support/test_platform.h"

namespace kestrune {

/// An engine with no game in it, and a log for the order of events.
class EngineFixture : public testing::Test {
protected:
    std::function<void()> note(std::string event) {
        return [this, event = std::move(event)] { log.push_back(event); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    void frames(int count) { player.wait(count * kFrame); }

    std::vector<std::string> log;
    TestPlatform platform;
    Engine engine{platform.platform()};
    Node& root = engine.stage.root();
    Player player{engine};
};

}  // namespace kestrune
