#pragma once

#include <filesystem>

namespace kestrune {

/// Beside the program in a build folder, under share/ where it is installed.
std::filesystem::path assetFolder();

/// Where the system keeps this game's files for the user.
std::filesystem::path preferenceFolder();

}  // namespace kestrune
