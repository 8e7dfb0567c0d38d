/*
 * Turns the command line into Options in one pass, throwing UsageError at the first argument that
 * is unknown or lacks its value. The scene name is checked only after the loop, so `--help` does
 * not excuse a bad one.
 */
#include "shell/startup/options.h"

#include <algorithm>

#include "shell/startup/game.h"

namespace kestrune {

Options parseOptions(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // Moves the loop's own index on, so the value is not read as an option next.
        const auto value = [&] {
            if (++i == arguments.size() || *arguments[i] == '\0') throw UsageError(option + " needs a value");
            return std::string(arguments[i]);
        };
        if (option == "--data-dir") {
            options.dataDir = value();
        } else if (option == "--scene") {
            options.scene = value();
        } else if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            throw UsageError("unknown option '" + option + "' (see --help)");
        }
    }
    if (options.scene && std::ranges::count(allScenes(), *options.scene, &SceneEntry::name) == 0) {
        throw UsageError("unknown scene '" + *options.scene + "'");
    }
    return options;
}

}  // namespace kestrune
