/*
 * Reads and writes the moves that solve a level, plays them and watches the flight that follows.
 * readSolution() matches each line to one of the level's controls and turns its words into
 * numbers, and describe() goes the other way. play() has to come before watchFlight(), which
 * judges the outcome by the sounds and the ball's picture.
 */
#include "support/solution.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kestrune {
namespace {

/// Under the finger in both generations.
constexpr Vec2 kPlayButton{95, 715};

int parseValue(const std::string& word, const Range& range) {
    const auto named = std::ranges::find(range.words, word);
    // A word that the range does not name is read as a number, and std::stoi throws if it is none.
    if (named == range.words.end()) return std::stoi(word);
    // With a low of 0 and a step of 90, "left" as the fourth word gives 0 + 3 * 90 = 270.
    return range.low + static_cast<int>(named - range.words.begin()) * range.step;
}

Move parseMove(const std::string& line, const std::vector<Control>& controls) {
    const std::size_t colon = line.find(':');
    const auto control = std::ranges::find(controls, line.substr(0, colon), &Control::name);
    if (control == controls.end()) throw std::runtime_error("the level has no control for '" + line + "'");
    // The move takes a copy of the control, because the list it was found in ends with
    // readSolution().
    Move move{*control};
    std::istringstream words(line.substr(colon + 1));
    for (const Range& range : control->ranges) {
        std::string word;
        words >> word;
        move.values.push_back(parseValue(word, range));
    }
    return move;
}

void applyMoves(TestGame& game, const SetUp& setUp, bool inFlight) {
    for (const Move& move : setUp) {
        // Moves of the other kind are passed over; the rest keep their order in the set-up.
        if (move.control.inFlight == inFlight) move.control.apply(game, move.values);
    }
}

}  // namespace

std::vector<Control> controlsOf(LevelId level) {
    return level.pack <= 2 ? firstGenerationControls(level) : secondGenerationControls(level);
}

std::filesystem::path solutionFile(LevelId level) {
    return std::filesystem::path(KESTRUNE_SOLUTIONS) / (level.sceneName() + ".txt");
}

SetUp readSolution(LevelId level) {
    std::ifstream file(solutionFile(level));
    if (!file) throw std::runtime_error(level.sceneName() + " has no solution");
    const std::vector<Control> controls = controlsOf(level);
    SetUp setUp;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#') setUp.push_back(parseMove(line, controls));
    }
    return setUp;
}

std::string describe(const SetUp& setUp) {
    std::string text;
    for (const Move& move : setUp) {
        text += move.control.name + ":";
        for (std::size_t i = 0; i < move.values.size(); ++i) {
            const Range& range = move.control.ranges[i];
            // Undoes parseValue(): 270 with a low of 0 and a step of 90 is word 3, "left".
            text += " " + (range.words.empty() ? std::to_string(move.values[i])
                                               : range.words.at((move.values[i] - range.low) / range.step));
        }
        text += "\n";
    }
    return text;
}

void play(TestGame& game, const SetUp& setUp, Duration hesitation) {
    applyMoves(game, setUp, false);
    game.wait(hesitation);
    // Drops the sounds made while setting up, so that watchFlight() does not take them for the
    // flight's.
    game.heard();
    game.tap(kPlayButton);
    applyMoves(game, setUp, true);
}

Flight watchFlight(TestGame& game, const std::function<void()>& onFrame) {
    // A tube that refuses the ball restarts the level without a sound; no transit keeps a ball away this
    // long.
    constexpr auto kLongestAbsence = 4s;
    Flight flight;
    for (Duration absent{}; absent < kLongestAbsence;) {
        game.wait(kFrame);
        onFrame();
        for (const Heard& sound : game.heard()) {
            // Ends the watch at once, with the stars counted so far.
            if (sound.name == "repl.mp3") return flight;
            if (sound.name == "magic.mp3") ++flight.stars;
            if (sound.name == "tada.mp3") flight.finished = true;
        }
        if (flight.finished) break;
        // One frame with the ball in it starts the count again, so only an unbroken absence ends
        // the flight.
        absent = game.find("ball.png") != nullptr ? Duration{} : absent + kFrame;
    }
    return flight;
}

}  // namespace kestrune
