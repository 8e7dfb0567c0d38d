#pragma once

#include "shell/online/facebook.h"
#include "shell/online/json_service.h"
#include "shell/state/build_settings.h"

namespace kestrune {

/// The hosted leaderboard, in the protocol of docs/leaderboard-protocol.md.
class Leaderboard {
public:
    static constexpr std::size_t kMostEntries = 100;

    struct Entry {
        std::string username;
        std::int64_t value = 0;
    };

    /// A player's first login also registers them, and either step can fail.
    enum class Step { Login, Registration };

    Leaderboard(Network& network, const LeaderboardSettings& settings);

    void logIn(const FacebookUser& user, Lifetime::Watch owner,
               std::function<void(Step, const std::string& reason)> onFailure);
    /// For the user of the last logIn(), whose answer need not have come. Succeeds only when it is confirmed.
    void submit(int score, Lifetime::Watch owner, OutcomeHandler onOutcome);
    /// The best entries, in the service's order. Those that are malformed are left out.
    void fetch(Lifetime::Watch owner,
               std::function<void(const std::vector<Entry>&, const Failure&)> onAnswer);

private:
    HttpRequest get(std::string path) const;
    HttpRequest post(std::string path, const Json& body) const;

    JsonService service_;
    std::vector<std::string> keyHeaders_;
    std::string scoresPath_;
    FacebookUser user_;
};

}  // namespace kestrune
