#pragma once

#include <string>

namespace kestrune {

/// What whoever publishes the game has to supply. Each is a CMake setting, and empty by default.
struct BuildSettings {
    std::string androidPackageId;
    std::string iosAppId;
    std::string googlePlayHost;
    std::string appStoreHost;
};

/// The settings that this program was built with.
BuildSettings configuredSettings();

}  // namespace kestrune
