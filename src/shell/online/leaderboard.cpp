/*
 * Talks to a leaderboard service on behalf of a Facebook user: logs them in, submits their score
 * and fetches the list. logIn() remembers the user, and submit() sends that same user along with
 * each score, so it has to come after. Every request is built by get() or post(), which add the
 * two keys as headers, and goes through one JsonService. What has been sent counts as done only
 * when the answer confirms it, while a fetched list is read row by row.
 */
#include "shell/online/leaderboard.h"

#include <nlohmann/json.hpp>

namespace kestrune {
namespace {

// If any of the three is empty, the service gets no URL and every request fails at once.
bool isComplete(const LeaderboardSettings& settings) {
    return !settings.accessKey.empty() && !settings.secretKey.empty() && !settings.id.empty();
}

Json playerOf(const FacebookUser& user) {
    return {{"provider", "facebook"}, {"id", user.id}, {"token", user.accessToken}};
}

/// An answer counts as a yes only if it says so.
Failure unlessConfirmed(const Json& body, const Failure& failure) {
    // A missing "ok", the number 1 and the text "true" all differ from the boolean true, so they
    // give kUnreadable. A failure found earlier passes through unchanged.
    return !failure && member(body, "ok") != true ? kUnreadable : failure;
}

// Rows without a text name or a usable number are skipped and don't count towards the limit. Of
// 103 rows with two bad ones, the first 100 good ones are returned.
std::vector<Leaderboard::Entry> entriesIn(const Json& list) {
    std::vector<Leaderboard::Entry> entries;
    for (const Json& row : list) {
        if (entries.size() == Leaderboard::kMostEntries) break;
        const auto value = numberIn(row, "value");
        if (value && member(row, "username").is_string())
            entries.push_back({textIn(row, "username"), *value});
    }
    return entries;
}

}  // namespace

// The id is encoded because it forms one segment of the path: a slash in it becomes %2F instead of
// starting a new segment.
Leaderboard::Leaderboard(Network& network, const LeaderboardSettings& settings)
    : service_(network, isComplete(settings) ? settings.url : ""),
      keyHeaders_{"X-Access-Key: " + settings.accessKey, "X-Secret-Key: " + settings.secretKey},
      scoresPath_("leaderboards/" + percentEncoded(settings.id) + "/scores") {
    service_.conceal(settings.secretKey);
}

void Leaderboard::logIn(const FacebookUser& user, Lifetime::Watch owner,
                        std::function<void(Step, const std::string&)> onFailure) {
    user_ = user;
    service_.conceal(user.accessToken);
    // The handler hears of failures only; a login that succeeds is not reported.
    service_.send(post("login", {{"player", playerOf(user)}}), std::move(owner),
                  [onFailure = std::move(onFailure)](const Json& body, const Failure& failure) {
                      // The body is worth reading even after a failure, since the error object in
                      // it names the step. Without that name the failure is put down to the login.
                      const bool registering = textIn(member(body, "error"), "step") == "registration";
                      if (const Failure reason = unlessConfirmed(body, failure)) {
                          onFailure(registering ? Step::Registration : Step::Login, *reason);
                      }
                  });
}

void Leaderboard::submit(int score, Lifetime::Watch owner, OutcomeHandler onOutcome) {
    service_.send(post(scoresPath_, {{"player", playerOf(user_)}, {"value", score}}), std::move(owner),
                  [onOutcome = std::move(onOutcome)](const Json& body, const Failure& failure) {
                      onOutcome(unlessConfirmed(body, failure));
                  });
}

void Leaderboard::fetch(Lifetime::Watch owner,
                        std::function<void(const std::vector<Entry>&, const Failure&)> onAnswer) {
    service_.send(get(scoresPath_ + "?limit=" + std::to_string(kMostEntries)), std::move(owner),
                  [onAnswer = std::move(onAnswer)](const Json& body, const Failure& failure) {
                      // An answer that is no array fails as a whole, whereas a bad row in an array
                      // costs only that row. An empty array is a success with no entries.
                      if (failure || !body.is_array()) return onAnswer({}, failure.value_or(kUnreadable));
                      onAnswer(entriesIn(body), std::nullopt);
                  });
}

HttpRequest Leaderboard::get(std::string path) const {
    return {.url = std::move(path), .headers = keyHeaders_};
}

// Starts from get(), so that both kinds of request carry the same keys.
HttpRequest Leaderboard::post(std::string path, const Json& body) const {
    HttpRequest request = get(std::move(path));
    request.headers.emplace_back("Content-Type: application/json");
    request.body = serialized(body);
    return request;
}

}  // namespace kestrune
