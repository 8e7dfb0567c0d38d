// Plays the windowless game with random input, under the sanitizers.
//
//     build/kestrune_monkey FIRST_SEED SEEDS EVENTS_PER_SEED
//
// The seed also picks the scene and the language to start in: as many seeds in a row as there are scenes
// times languages cover every pair. Each seed runs in a process of its own, so that a crash or a leak names
// its seed.

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include "support/solution.h"

namespace kestrune {
namespace {

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {
        const std::vector<SceneEntry> scenes = allScenes();
        setup_.scene = scenes[seed % scenes.size()].name;
        setup_.stored = randomProgress();
        setup_.stored.push_back(
            {"language", "lang", static_cast<Box::Value>(seed / scenes.size() % kLanguages) + 1});
    }

    void run(int events) {
        start();
        for (int i = 0; i < events; ++i) {
            act();
            if (game_->device().hasQuit || oneIn(400)) start();
        }
        findTheWayOut();
    }

private:
    /// Some of it is out of range, as a hand-edited file's may be.
    std::vector<Stored> randomProgress() {
        constexpr std::array<Box::Value, 8> kValues{1, 1, 1, 0, 2, 3, -7, INT64_MAX};
        std::vector<Stored> stored;
        for (int number = 1; number <= kPacks * kLevelsPerPack; ++number) {
            const LevelId level = LevelId::fromGlobalNumber(number);
            stored.push_back({"stelle", level.unlockKey(), pick(kValues)});
            stored.push_back({"stelle", level.starsKey(), pick(kValues)});
            stored.push_back({"score", level.scoreKey(), pick(kValues)});
        }
        stored.push_back({"myRate", "time", pick(kValues)});
        return stored;
    }

    /// Chance alone would hardly ever see a finish screen, so some games open with the level's solution.
    void start() {
        game_ = std::make_unique<TestGame>(setup_);
        const auto level = LevelId::fromSceneName(setup_.scene);
        if (level && oneIn(2)) play(*game_, readSolution(*level));
    }

    void act() {
        TestGame& game = *game_;
        switch (between(0, 15)) {
            case 0: return game.press(somewhere());
            case 1: return game.moveTo(somewhere());
            case 2: return game.release();
            case 3: return game.cancelTouch();
            case 4: {
                const Vec2 from = somewhere();
                return game.drag(from, anywhere());
            }
            case 5: return oneIn(3) ? game.pressBackKey() : answerAnAlert();
            case 6: return game.wait(between(1, 120) * kFrame);
            case 7:
            case 8:
            case 9: return game.wait(between(1, 12) * kFrame);
            default: return game.tap(somewhere());
        }
    }

    void answerAnAlert() {
        TestDevice& device = game_->device();
        if (device.alerts.empty()) return;
        device.answerAlert(between(1, static_cast<int>(device.alerts.front().buttons.size())));
    }

    /// Mostly on something that is drawn.
    Vec2 somewhere() {
        const std::vector<Seen> screen = game_->screen();
        if (oneIn(6)) return anywhere();
        const Vec2 centre = pick(screen).centre;
        return centre + Vec2{static_cast<float>(between(-18, 18)), static_cast<float>(between(-18, 18))};
    }

    Vec2 anywhere() {
        return {static_cast<float>(between(-40, 1320)), static_cast<float>(between(-40, 840))};
    }

    /// Whatever has happened, a patient player must get back to the main menu.
    void findTheWayOut() {
        for (int attempt = 0; attempt < 90; ++attempt) {
            game_->wait(1s);
            if (game_->scene() == "menu") return;
            tryToLeave();
        }
        throw std::runtime_error("no way out of " + game_->scene());
    }

    void tryToLeave() {
        game_->release();  // a finger left on a button holds it pressed, under another picture
        if (game_->app().extt != BackKeyMode::Ignored) return game_->pressBackKey();
        // Best first: close the exit dialog, main menu, a finish screen's replay, pause, a screen's own back.
        constexpr std::array kButtons{"menubuttnp2.png", "MENU ",    "mainm",   "menubuttnp.png",
                                      "pausB.png",       "menu.png", "back.png"};
        const std::vector<Seen> screen = game_->screen();
        for (const char* button : kButtons) {
            const auto seen =
                std::ranges::find_if(screen, [button](const Seen& s) { return s.name.starts_with(button); });
            if (seen != screen.end()) return game_->tap(seen->centre);
        }
    }

    int between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
    bool oneIn(int count) { return between(1, count) == 1; }
    template <class Choices>
    typename Choices::value_type pick(const Choices& choices) {
        return choices[random_() % choices.size()];
    }

    std::mt19937 random_;
    TestSetup setup_;
    std::unique_ptr<TestGame> game_;
};

bool survives(unsigned seed, int events) {
    const pid_t child = fork();
    if (child == 0) {
        Monkey(seed).run(events);
        std::exit(EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

}  // namespace
}  // namespace kestrune

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: kestrune_monkey FIRST_SEED SEEDS EVENTS_PER_SEED\n";
        return EXIT_FAILURE;
    }
    const int first = std::stoi(argv[1]);
    const int seeds = std::stoi(argv[2]);
    const int events = std::stoi(argv[3]);
    int failures = 0;
    for (int seed = first; seed < first + seeds; ++seed) {
        if (kestrune::survives(seed, events)) continue;
        std::cerr << "Seed " << seed << " failed. Again: kestrune_monkey " << seed << " 1 " << events << '\n';
        ++failures;
    }
    std::cout << seeds - failures << " of " << seeds << " seeds survived " << events << " events each\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
