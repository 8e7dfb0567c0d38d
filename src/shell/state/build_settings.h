#pragma once

#include <string>

namespace kestrune {

struct FacebookSettings {
    std::string graphUrl;
    std::string appId;
    std::string clientToken;
};

struct LeaderboardSettings {
    std::string url;
    std::string accessKey;
    std::string secretKey;
    std::string id;
};

/// What a shared score points to.
struct ShareLinks {
    std::string facebookPage;
    std::string picture;
    std::string storePage;
};

/// What whoever publishes the game has to supply. Each is a CMake setting, and empty by default.
struct BuildSettings {
    std::string androidPackageId;
    std::string iosAppId;
    std::string googlePlayHost;
    std::string appStoreHost;

    /// A well-known web server. The device counts as online if it can connect to it.
    std::string connectivityHost;
    /// Not a CMake setting: only a test has reason to change it.
    int connectivityPort = 80;
    FacebookSettings facebook;
    LeaderboardSettings leaderboard;
    ShareLinks shareLinks;
};

/// The settings that this program was built with.
BuildSettings configuredSettings();

}  // namespace kestrune
