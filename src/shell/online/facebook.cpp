/*
 * Logs a player in to Facebook with a code to be confirmed elsewhere, and posts to their feed.
 * logIn() asks for the code, then awaitConfirmation() and takeLoginStatus() take turns, with a
 * pause before each question, until there is a token, an error or an expired code. identify() then
 * fetches the player's id, and only after that is the token kept for share(). The state of a login
 * travels by value from callback to callback, while its timers and requests hang on the owner
 * node.
 */
#include "shell/online/facebook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/stage.h"

namespace kestrune {
namespace {

// The two errors of the device flow that mean "ask again".
constexpr std::int64_t kNotConfirmedYet = 1349174;
constexpr std::int64_t kAskingTooOften = 1349172;

constexpr auto kUsualPause = 5s;
constexpr auto kUsualCodeLife = 7min;
constexpr auto kLongestWait = 30min;

constexpr std::size_t kMostCodeBytes = 20;
constexpr std::size_t kMostPageBytes = 60;

// Reads a time that the service has chosen, but keeps it between one second and 30 minutes. An
// interval of 0 becomes 1s, so the game can't ask without a pause, 7200 becomes 1800s, and a
// missing or unusable number gives the usual value.
Duration secondsIn(const Json& body, std::string_view name, std::chrono::seconds usual) {
    const std::chrono::seconds given(numberIn(body, name).value_or(usual.count()));
    return std::clamp<std::chrono::seconds>(given, 1s, kLongestWait);
}

std::string bearer(const std::string& accessToken) {
    return "Authorization: Bearer " + accessToken;
}

}  // namespace

// If either credential is missing, the base URL is left empty, which makes JsonService refuse
// every request.
Facebook::Facebook(Network& network, const FacebookSettings& settings)
    : graph_(network, settings.appId.empty() || settings.clientToken.empty() ? "" : settings.graphUrl),
      appToken_(settings.appId + '|' + settings.clientToken) {
    graph_.conceal(settings.clientToken);
}

void Facebook::logIn(Node& owner, std::string_view permissions, LoginHandlers handlers) {
    graph_.send(
        {.url = "device/login", .body = formEncoded({{"access_token", appToken_}, {"scope", permissions}})},
        owner.watch(),
        [this, &owner, handlers = std::move(handlers)](const Json& body, const Failure& failure) {
            // The device code goes back to the service exactly as it came and is concealed below.
            // The other two are meant for the player's eyes, so they are cut and cleaned for
            // display.
            const std::string deviceCode = textIn(body, "code");
            const std::string userCode = presentable(textIn(body, "user_code"), kMostCodeBytes);
            const std::string page = presentable(textIn(body, "verification_uri"), kMostPageBytes);
            // Without any one of the three the login can't go on, even if the service reported no
            // error.
            if (failure || deviceCode.empty() || userCode.empty() || page.empty()) {
                return handlers.onFailure(failure.value_or(kUnreadable));
            }
            graph_.conceal(deviceCode);
            handlers.onCode(userCode, page);
            awaitConfirmation(
                {.owner = owner,
                 .handlers = handlers,
                 .deviceCode = deviceCode,
                 .pause = secondsIn(body, "interval", kUsualPause),
                 .expiresAt = owner.stage().now() + secondsIn(body, "expires_in", kUsualCodeLife)});
        });
}

void Facebook::awaitConfirmation(const Login& login) {
    // The closure holds its own copy of the login, because the caller's may be a temporary that is
    // gone when the pause ends.
    login.owner.after(login.pause, [this, login] {
        graph_.send({.url = "device/login_status",
                     .body = formEncoded({{"access_token", appToken_}, {"code", login.deviceCode}})},
                    login.owner.watch(), [this, login](const Json& body, const Failure& failure) {
                        takeLoginStatus(login, body, failure);
                    });
    });
}

// Takes the login by value, because the pause may be lengthened for the rounds that follow.
void Facebook::takeLoginStatus(Login login, const Json& body, const Failure& failure) {
    const auto error = numberIn(member(body, "error"), "error_subcode").value_or(0);
    // This has to come before the test of failure: an answer that carries an error object is
    // reported as a failure as well, and waiting for the player would end the login.
    if (error == kNotConfirmedYet || error == kAskingTooOften) {
        // The expiry matters only while the answer is "ask again". A token that arrives late is
        // still accepted.
        if (login.owner.stage().now() >= login.expiresAt)
            return login.handlers.onFailure("The login code has expired.");
        // Each such complaint adds 5s for good: a pause of 5s becomes 10s, then 15s.
        if (error == kAskingTooOften) login.pause += kUsualPause;
        return awaitConfirmation(login);
    }
    const std::string accessToken = textIn(body, "access_token");
    if (failure || accessToken.empty()) return login.handlers.onFailure(failure.value_or(kUnreadable));
    graph_.conceal(accessToken);
    identify(login, accessToken);
}

void Facebook::identify(const Login& login, const std::string& accessToken) {
    graph_.send({.url = "me?fields=id", .headers = {bearer(accessToken)}}, login.owner.watch(),
                [this, handlers = login.handlers, accessToken](const Json& body, const Failure& failure) {
                    const std::string id = textIn(body, "id");
                    if (failure || id.empty()) return handlers.onFailure(failure.value_or(kUnreadable));
                    // Kept only once the id is known, so a login that fails on the way leaves the
                    // earlier token, if there was one, as it was.
                    accessToken_ = accessToken;
                    handlers.onLoggedIn({id, accessToken});
                });
}

void Facebook::share(const FeedPost& post, Lifetime::Watch owner, OutcomeHandler onOutcome) {
    // Here the handler runs before share() returns, without any request.
    if (accessToken_.empty()) return onOutcome("You're not logged in.");
    // The form has room for text only, so the single action travels as a JSON array written out in
    // one field.
    const Json action{{"name", post.actionName}, {"link", post.actionLink}};
    const std::string form = formEncoded({{"name", post.name},
                                          {"link", post.link},
                                          {"caption", post.caption},
                                          {"description", post.description},
                                          {"picture", post.picture},
                                          {"actions", serialized(Json::array({action}))}});
    graph_.send({.url = "me/feed", .headers = {bearer(accessToken_)}, .body = form}, std::move(owner),
                [onOutcome = std::move(onOutcome)](const Json& body, const Failure& failure) {
                    onOutcome(!failure && textIn(body, "id").empty() ? kUnreadable : failure);
                });
}

}  // namespace kestrune
