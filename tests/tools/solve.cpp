// Searches for a set-up that wins a level with three stars, and writes it into tests/solutions/.
//
//     build/kestrune_solve incL7 colL12
//
// A random hill climb over the level's controls. Every try is played by touches in the windowless game.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <random>

#include "support/solution.h"

namespace kestrune {
namespace {

constexpr int kMostTries = 200'000;
/// Tries without a gain after which a climb is given up for a new one.
constexpr int kPatience = 250;
/// The stars spin, so a set-up that only grazes one depends on the moment of the launch. A kept one must not.
constexpr std::array kHesitations{0, 1, 2, 3, 5, 7, 9, 11, 13, 17, 23, 31};

/// A little below 0 for a target that the ball passed far from, and 0 for a hit.
double nearness(float distance) {
    return -distance / (distance + 300.0);
}

class Search {
public:
    Search(LevelId level, unsigned seed) : level_(level), controls_(controlsOf(level)), random_(seed) {}

    std::optional<SetUp> run() {
        while (tries_ < kMostTries) {
            SetUp best = randomSetUp();
            double bestMerit = merit(best);
            for (int idle = 0; idle < kPatience && bestMerit < kPerfect; ++idle) {
                SetUp changed = mutate(best);
                const double changedMerit = merit(changed);
                if (changedMerit > bestMerit) idle = 0;
                if (changedMerit < bestMerit) continue;
                best = std::move(changed);
                bestMerit = changedMerit;
            }
            if (bestMerit >= kPerfect) return withoutNeedlessMoves(best);
        }
        return std::nullopt;
    }

    int tries() const { return tries_; }

private:
    static constexpr double kWin = 10;
    static constexpr double kPerfect = kWin + kHesitations.size();

    double merit(const SetUp& setUp) {
        double total = fly(setUp, 0);
        if (total < kWin) return total;
        for (const int frames : kHesitations) total += fly(setUp, frames) >= kWin ? 1 : 0;
        return total;
    }

    /// kWin for three stars and the basket; else the more, the more was hit and the nearer the rest was
    /// missed.
    double fly(const SetUp& setUp, int hesitationFrames) {
        ++tries_;
        TestGame game({.scene = level_.sceneName()});
        std::vector<Seen> targets = game.all("glstarm.png");
        targets.push_back(game.look("cestino.png"));
        try {
            play(game, setUp, hesitationFrames * kFrame);
        } catch (const std::runtime_error&) {
            return -kWin;  // a control was out of reach
        }

        std::vector<float> closest(targets.size(), 2000);
        const Flight flight = watchFlight(game, [&] {
            const Image* ball = game.find("ball.png");
            for (std::size_t i = 0; ball != nullptr && i < targets.size(); ++i) {
                closest[i] = std::min(closest[i], length(ball->position - targets[i].centre));
            }
        });
        if (flight.finished && flight.stars == kStarsPerLevel) return kWin;
        double total = flight.stars + (flight.finished ? 1 : 0);
        for (const float distance : closest) total += nearness(distance);
        return total;
    }

    SetUp withoutNeedlessMoves(SetUp setUp) {
        for (std::size_t i = setUp.size(); i-- > 0;) {
            SetUp shorter = setUp;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
            if (merit(shorter) >= kPerfect) setUp = std::move(shorter);
        }
        return setUp;
    }

    SetUp randomSetUp() {
        SetUp setUp;
        for (const Control& control : controls_) setUp.push_back({control, anyValues(control)});
        return setUp;
    }

    SetUp mutate(SetUp setUp) {
        do {
            Move& move = setUp.at(between(0, static_cast<int>(setUp.size()) - 1));
            move.values = between(0, 2) == 0 ? anyValues(move.control) : valuesNear(move);
        } while (between(0, 2) == 0);
        return setUp;
    }

    Values anyValues(const Control& control) {
        Values values;
        for (const Range& range : control.ranges) {
            values.push_back(range.low + range.step * between(0, (range.high - range.low) / range.step));
        }
        return values;
    }

    Values valuesNear(const Move& move) {
        Values values = move.values;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Range& range = move.control.ranges[i];
            const int reach = 1 + (range.high - range.low) / range.step / between(12, 60);
            values[i] = std::clamp(values[i] + range.step * between(-reach, reach), range.low, range.high);
        }
        return values;
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    LevelId level_;
    std::vector<Control> controls_;
    std::mt19937 random_;
    int tries_ = 0;
};

bool solve(const std::string& name) {
    const auto level = LevelId::fromSceneName(name);
    if (!level) throw std::invalid_argument("there is no level " + name);
    Search search(*level, std::random_device()());
    const std::optional<SetUp> found = search.run();
    std::cout << name << (found ? ": solved in " : ": not solved in ") << search.tries() << " tries"
              << std::endl;
    if (found) std::ofstream(solutionFile(*level)) << describe(*found);
    return found.has_value();
}

}  // namespace
}  // namespace kestrune

int main(int argc, char* argv[]) try {
    bool allSolved = true;
    for (int i = 1; i < argc; ++i) allSolved = kestrune::solve(argv[i]) && allSolved;
    return allSolved ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
