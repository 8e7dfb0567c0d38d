/*
 * Starts the program, picks between help, version and play from the options, and turns exceptions
 * into exit codes. Play builds the platform services, hands them to the game and runs the frame
 * loop until the window closes. The loop lets the pacer say how many frames are due, advances the
 * engine that often, draws once, then takes input until the next frame.
 */
#include <iostream>

#include "engine/box_store.h"
#include "engine/frame_pacer.h"
#include "platform/curl_network.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "shell/startup/game.h"
#include "shell/startup/options.h"

namespace kestrune {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kExitUsage = 2;
/// How long a minimised game sleeps at a stretch.
constexpr auto kSuspendedNap = 250ms;

void runFrames(Engine& engine, Window& window) {
    FramePacer pacer(WallClock::now());
    while (!window.closed()) {
        bool timeStoodStill = true;
        if (window.suspended()) {
            window.deliverInput(engine, WallClock::now() + kSuspendedNap);
        } else {
            // Several frames may be due after a slow turn, and they share one drawing. With none
            // due, nothing is drawn.
            const int frames = pacer.takeFrames(WallClock::now());
            for (int i = 0; i < frames; ++i) engine.advance();
            if (frames > 0) window.present(engine);
            // An alert stops the game, so it waits until the screen that raised it has arrived.
            timeStoodStill = !engine.scenes.changing() && window.runAlert();
        }
        // Starting the pacer afresh keeps the time spent suspended or in an alert from coming back
        // as a burst of overdue frames.
        if (timeStoodStill) pacer = FramePacer(WallClock::now());
        window.deliverInput(engine, pacer.nextFrame());
    }
}

void play(const Options& options) {
    // The order matters: fonts need the assets, the window needs both, and the game refers to them
    // all. Being declared last, the game is destroyed first.
    Assets assets(assetFolder());
    Fonts fonts(assets);
    Window window(assets, fonts, std::cerr);
    Mixer mixer(std::cerr);
    CurlNetwork network;
    BoxStore store((options.dataDir ? *options.dataDir : preferenceFolder()) / "progress.db", std::cerr);

    Game game({assets, fonts, mixer, window, network, store, std::cerr}, configuredSettings());
    if (options.scene) game.jumpTo(*options.scene);
    runFrames(game.engine(), window);
}

}  // namespace
}  // namespace kestrune

int main(int argc, char* argv[]) {
    using namespace kestrune;
    try {
        // Skips the program name. With argc 3 the range is argv + 1 to argv + 3; with argc 0 it is
        // empty instead of running backwards.
        const Options options = parseOptions({argv + std::min(argc, 1), argv + argc});
        if (options.help) {
            std::cout << kUsage;
        } else if (options.version) {
            std::cout << "Kestrune " KESTRUNE_VERSION "\n";
        } else {
            play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kestrune: " << error.what() << '\n';
        // A usage error exits with 2, other standard exceptions with EXIT_FAILURE.
        return dynamic_cast<const UsageError*>(&error) != nullptr ? kExitUsage : EXIT_FAILURE;
    }
}
