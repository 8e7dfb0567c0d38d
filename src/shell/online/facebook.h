#pragma once

#include "engine/node.h"
#include "shell/online/json_service.h"
#include "shell/online/web_text.h"
#include "shell/state/build_settings.h"

namespace kestrune {

struct FacebookUser {
    std::string id;
    /// A secret: never shown, printed or saved.
    std::string accessToken;
};

struct FeedPost {
    std::string name;
    std::string link;
    std::string caption;
    std::string description;
    std::string picture;
    std::string actionName;
    std::string actionLink;
};

/// Facebook's Graph API. The login is its OAuth device flow: the game shows a code, the player confirms it in
/// any browser, and meanwhile the game keeps asking whether that has happened.
class Facebook {
public:
    struct LoginHandlers {
        /// The player has to enter `code` on the web page `page`.
        std::function<void(const std::string& code, const std::string& page)> onCode;
        // Exactly one of these two ends the login.
        std::function<void(const FacebookUser&)> onLoggedIn;
        std::function<void(const std::string& reason)> onFailure;
    };

    Facebook(Network& network, const FacebookSettings& settings);

    bool isSetUp() const { return graph_.isSetUp(); }
    /// Removing `owner` abandons the login. `permissions` are separated by commas.
    void logIn(Node& owner, std::string_view permissions, LoginHandlers handlers);
    void logOut() { accessToken_.clear(); }
    /// Succeeds only when Facebook has given the post an id.
    void share(const FeedPost& post, Lifetime::Watch owner, OutcomeHandler onOutcome);

private:
    struct Login {
        Node& owner;
        LoginHandlers handlers;
        std::string deviceCode;
        Duration pause{};
        Duration expiresAt{};
    };

    void awaitConfirmation(const Login& login);
    void takeLoginStatus(Login login, const Json& body, const Failure& failure);
    void identify(const Login& login, const std::string& accessToken);

    JsonService graph_;
    /// Stands for the game itself, until there is a user.
    std::string appToken_;
    std::string accessToken_;
};

}  // namespace kestrune
