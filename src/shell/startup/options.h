#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrune {

/// The command line makes no sense. The message is one line.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> scene;
    bool help = false;
    bool version = false;
};

constexpr std::string_view kUsage = R"(Usage: kestrune [options]

  --data-dir DIR   keep the progress in DIR instead of the user's preference folder
  --scene NAME     start as usual, then show the scene NAME, for example settingsV, incL7 or colL12
  --help           show this text
  --version        show the version
)";

/// `arguments` are those after the program's name. Throws UsageError.
Options parseOptions(std::span<const char* const> arguments);

}  // namespace kestrune
