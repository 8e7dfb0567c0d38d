// How fast and how large the game is. It opens a virtual display of its own, so figures compare across runs.
//
//     build/kestrune_benchmark

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iostream>

#include "engine/assets.h"
#include "packs/packs.h"
#include "platform/window.h"
#include "support/solution.h"
#include "support/virtual_display.h"

namespace kestrune {
namespace {

using WallClock = std::chrono::steady_clock;

double secondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// A figure from one of the kernel's files about this process.
double processFigure(const char* file, const std::string& name) {
    std::ifstream stream(std::string("/proc/self/") + file);
    double figure = 0;
    for (std::string word; stream >> word;) {
        if (word == name) stream >> figure;
    }
    return figure;
}

double megabytes(const std::string& name) {
    return processFigure("status", name) / 1024;
}

/// The game in the real window, with a player who does not wait for the wall clock.
struct WindowedGame {
    explicit WindowedGame(std::string_view scene) {
        game.jumpTo(scene);
        player.wait(2s);
        draw();
    }

    void draw() { window.present(game.engine()); }

    TestPlatform testPlatform;
    const Platform platform = testPlatform.platform();
    Fonts fonts{platform.assets};
    Window window{platform.assets, fonts, std::cerr};
    Game game{platform, {}};
    Player player{game.engine()};
};

/// The yardstick: SDL alone, blending three full-screen textures.
void bareSdlFrame(benchmark::State& state) {
    const SdlSystem video(SDL_INIT_VIDEO);
    const Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 1280, 800, 0));
    const Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    std::array<Handle<SDL_Texture, SDL_DestroyTexture>, 3> textures;
    for (auto& texture : textures) {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(surface.get(), nullptr, 0x80406080);
        texture.reset(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    const auto draw = [&] {
        SDL_RenderClear(renderer.get());
        for (const auto& texture : textures) SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    };
    draw();
    for ([[maybe_unused]] auto iteration : state) draw();
    state.counters["peak_MB"] = megabytes("VmHWM:");
}

/// The scene for which `measure` gives the most.
template <class Measure>
std::string busiest(const std::vector<SceneEntry>& scenes, Measure measure) {
    std::pair<double, std::string> most;
    for (const SceneEntry& scene : scenes) most = std::max(most, {measure(scene.name), scene.name});
    return most.second;
}

/// The middle one of a few measurements, so that one stall does not pick the busiest scene.
template <class Measure>
double typical(Measure measure) {
    std::array<double, 7> figures{};
    std::ranges::generate(figures, measure);
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

/// Visits every scene, with the scenery of all four packs left showing, and draws the slowest.
void busiestScreenFrame(benchmark::State& state) {
    WindowedGame run("menu");
    for (int pack = 1; pack <= kPacks; ++pack) run.game.app().background.reveal(pack);
    const auto visit = [&](const std::string& scene) {
        run.game.jumpTo(scene);
        run.player.wait(2s);
        return typical([&] {
            const auto start = WallClock::now();
            run.draw();
            return secondsSince(start);
        });
    };
    const std::string scene = busiest(allScenes(), visit);
    visit(scene);
    for ([[maybe_unused]] auto iteration : state) {
        run.player.wait(kFrame);
        run.draw();
    }
    state.SetLabel(scene);
    state.counters["peak_MB"] = megabytes("VmHWM:");
}

void restartToNextDrawnFrame(benchmark::State& state, const char* level) {
    WindowedGame run(level);
    const auto restart = [&] {
        run.game.engine().scenes.restart();
        run.player.wait(kFrame);
        run.draw();
    };
    restart();
    const double memoryBefore = megabytes("VmRSS:");
    const double readBefore = processFigure("io", "rchar:");
    for ([[maybe_unused]] auto iteration : state) restart();
    // Asking for the figure reads about a hundred bytes itself.
    state.counters["bytes_read"] = processFigure("io", "rchar:") - readBefore;
    state.counters["growth_MB"] = megabytes("VmRSS:") - memoryBefore;
}

/// The mean time of a windowless frame between the launch and the finish of a level's solution.
double secondsPerFlightFrame(const std::string& level) {
    TestGame game({.scene = level});
    play(game, readSolution(LevelId::fromSceneName(level).value()));
    const auto finished = [](const Heard& sound) { return sound.name == "tada.mp3"; };
    int frames = 0;
    const auto start = WallClock::now();
    game.waitUntil([&] {
        ++frames;
        return std::ranges::any_of(game.heard(), finished);
    });
    return secondsSince(start) / frames;
}

void busiestLevelFlightFrame(benchmark::State& state) {
    const std::string level = busiest(levels(), [](const std::string& name) {
        return typical([&] { return secondsPerFlightFrame(name); });
    });
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(secondsPerFlightFrame(level));
    state.SetLabel(level);
}

/// With an empty data folder, so every default has to be saved first.
void processStartToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const VirtualDisplay display;
        const TempFolder data;
        const auto start = WallClock::now();
        const Process game(display.here({KESTRUNE_PROGRAM, "--data-dir", data.path()}));
        if (!eventually([&] { return display.lit(); })) state.SkipWithError("the game drew nothing");
        state.SetIterationTime(secondsSince(start));
    }
}

// The yardstick comes first, since the peak of memory only ever rises.
BENCHMARK(bareSdlFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(busiestScreenFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(restartToNextDrawnFrame, eurL20, "eurL20")
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(restartToNextDrawnFrame, colL20, "colL20")
    ->Iterations(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(busiestLevelFlightFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(processStartToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const kestrune::VirtualDisplay display;
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
