#include "engine/scroll_view.h"
#include "engine/text.h"
#include "shell/online/facebook.h"
#include "shell/online/leaderboard.h"
#include "shell/screen.h"
#include "shell/screens.h"

namespace kestrune {
namespace {

/// The levels that the online total counts. Changing it would make old entries and new ones incomparable.
constexpr int kRankedLevels = 51;

// The login code is shown as: kEnterCode, the code, kOnPage, the address of the page.
constexpr Localized<> kEnterCode{{"Enter the code ", "Inserisci il codice ", "Gib den Code ",
                                  "Introduce el código ", "Saisissez le code "}};
constexpr Localized<> kOnPage{{" at ", " su ", " ein auf ", " en ", " sur "}};
constexpr Colour kLoginCodeColour{255, 222, 89};

constexpr Rect kListWindow{620, 310, 1220, 810};
constexpr float kRowPitch = 50;
constexpr std::size_t kNameBytes = 15;

std::string padded(std::string text, std::size_t size) {
    text.resize(std::max(text.size(), size), ' ');
    return text;
}

/// A text of unknown length, squeezed if it is wider than `room`.
Text& addFittedText(Node& parent, const std::string& words, int size, Place place, float room) {
    Text& text = addText(parent, words, systemFont(size), place);
    if (text.size().x > room) text.scale.x = room / text.size().x;
    text.position = place.centreFor({text.size().x * text.scale.x, text.size().y});
    return text;
}

Node& addList(Node& parent, const std::vector<Leaderboard::Entry>& entries) {
    const Vec2 contentSize{kListWindow.size().x, kRowPitch * static_cast<float>(entries.size() + 2)};
    auto& list = parent.add<ScrollView>(kListWindow, contentSize);
    list.clip->right += kContentArea.right - kListWindow.right;  // a long score reaches past the window
    for (std::size_t rank = 1; rank <= entries.size(); ++rank) {
        const Leaderboard::Entry& entry = entries[rank - 1];
        const std::string name = padded(presentable(entry.username, kNameBytes), kNameBytes);
        const float top = kRowPitch * static_cast<float>(rank);
        addFittedText(list.content(), padded(std::to_string(rank), 2) + ")    " + name, 40, topLeft({0, top}),
                      470);
        addFittedText(list.content(), std::to_string(entry.value), 40, {560, top + 20}, 160);
    }
    return list;
}

/// Every position here is a top-left corner.
///
/// A press of an online button starts an errand: a group that owns the requests, timers and texts of that one
/// action. The button is dead for as long as its errand lives, and removing an errand silences all of it.
class OnlineScores : public Screen {
public:
    explicit OnlineScores(App& app) : Screen(app) {
        app.extt = BackKeyMode::Ignored;
        addImage(view(), "bgn.png", topLeft({0, 0}));
        addHandMadeBackButton("menu");
        addImage(view(), localizedImage("ts", language_), topLeft({0, 0}));
        addTotalDigits(total_, topLeft({20, 250}), 60);

        constexpr Localized<float> kSubmitLeft{{0, 20, 10, 0, 20}};
        // Two of the buttons have no German picture.
        const Language fallback = language_ == Language::German ? Language::English : language_;
        addButton(logIn_, "lf", language_, {600, 0}, {620, 15, 980, 67});
        addButton(logOut_, "lg", language_, {1100, 0}, {1120, 15, 1240, 67});
        addButton(submit_, "sh", fallback, {kSubmitLeft[language_], 350}, {20, 370, 380, 417});
        addButton(fetch_, "sl", language_, {20, 530}, {40, 550, 400, 597});
        addButton(share_, "sf", fallback, {20, 440}, {40, 460, 400, 507});
        showLoggedIn(false);

        addImage(view(), localizedImage("best", language_), topLeft({700, 130}));
        addImage(view(), localizedImage("bar", language_), topLeft({620, 270}));
        addImage(view(), "lin.png", topLeft({450, -100}));
    }

    void enter() override {
        drop({"menu"});
        makeBackKeyQuitFromMainMenu();
        errands_ = &view().add();
    }

    /// No late answer may put an alert over another screen.
    void leave() override { errands_->remove(); }

private:
    struct Action {
        /// Runs when the connectivity test is passed, and sees to it that the errand is removed in the end.
        void (OnlineScores::*run)(Node& errand);
        Button* button = nullptr;
        Ref<Node> errand;
    };

    void addButton(Action& action, const std::string& picture, Language language, Vec2 corner, Rect box) {
        action.button = &addHandButton(view(), {.image = localizedImage(picture, language),
                                                .pressedImage = localizedImage(picture + 'p', language),
                                                .at = topLeft(corner),
                                                .box = TouchBox::fixed(box),
                                                .action = [this, &action] { start(action); }});
        action.button->enabled = [&action] { return !action.errand; };
    }

    void start(Action& action) {
        const BuildSettings& settings = app_.settings;
        if (settings.connectivityHost.empty()) return alert("ERROR", kNotSetUp);
        Node& errand = errands_->add();
        action.errand = errand;
        network_.probe(settings.connectivityHost, settings.connectivityPort, errand.watch(),
                       [this, &action, &errand](bool online) {
                           if (online) return (this->*action.run)(errand);
                           errand.remove();
                           alert("Alert", "An internet connection is required to use this command.");
                       });
    }

    void logIn(Node& errand) {
        facebook_.logIn(
            errand, "publish_stream,email",
            {.onCode = [this, &errand](const auto& code,
                                       const auto& page) { showLoginCode(errand, code, page); },
             .onLoggedIn = [this, &errand](const FacebookUser& user) { completeLogin(errand, user); },
             .onFailure = [this, &errand](const std::string& reason) { finish(errand, reason); }});
    }

    /// Not in an alert, which would have to be closed before the login could go on.
    void showLoginCode(Node& errand, const std::string& code, const std::string& page) {
        const std::string words =
            std::string(kEnterCode[language_]) + code + std::string(kOnPage[language_]) + page;
        addFittedText(errand, words, 26, {890, 110}, 750).colour = kLoginCodeColour;
    }

    void completeLogin(Node& errand, const FacebookUser& user) {
        showLoggedIn(true);
        finish(errand, std::nullopt, "You're now logged in.");
        leaderboard_.logIn(
            user, errands_->watch(), [this](Leaderboard::Step step, const std::string& reason) {
                alert(step == Leaderboard::Step::Registration ? "Registration Error!" : "Login Error!",
                      reason);
            });
    }

    void logOut(Node& errand) {
        if (!facebook_.isSetUp()) return finish(errand, kNotSetUp);
        if (logIn_.errand) logIn_.errand->remove();
        showLoggedIn(false);
        facebook_.logOut();
        finish(errand, std::nullopt, "You're now logged out.");
    }

    void submit(Node& errand) {
        leaderboard_.submit(total_, errand.watch(), [this, &errand](const Failure& failure) {
            finish(errand, failure, "Your score was successfully submitted online.");
        });
    }

    void fetch(Node& errand) {
        if (list_) list_->remove();
        leaderboard_.fetch(errand.watch(), [this, &errand](const auto& entries, const Failure& failure) {
            if (!failure) list_ = addList(view(), entries);
            finish(errand, failure);
        });
    }

    void share(Node& errand) {
        const ShareLinks& links = app_.settings.shareLinks;
        const FeedPost post{
            .name = "I just scored " + std::to_string(total_) + " points in Kestrune! Can you beat my score?",
            .link = links.facebookPage,
            .caption = "Link caption",
            .description = "Kestrune is a physic-puzzle game available now on Samsung Apps",
            .picture = links.picture,
            .actionName = "Learn More",
            .actionLink = links.storePage};
        facebook_.share(post, errand.watch(), [this, &errand](const Failure& failure) {
            finish(errand, failure, "You've shared your score!");
        });
    }

    /// Ends an errand, and tells of its failure, or of its success if there are words for that.
    void finish(Node& errand, const Failure& failure, const std::string& success = {}) {
        errand.remove();
        if (failure) {
            alert("ERROR", *failure);
        } else if (!success.empty()) {
            alert("Success", success);
        }
    }

    void alert(std::string title, std::string message) {
        app_.engine.platform.device.showAlert(
            {.title = std::move(title), .message = std::move(message), .buttons = {"OK"}});
    }

    void showLoggedIn(bool loggedIn) const { submit_.button->visible = share_.button->visible = loggedIn; }

    const Language language_ = app_.progress.lang();
    const int total_ = app_.progress.totalScore(kRankedLevels);
    Network& network_ = app_.engine.platform.network;
    Facebook facebook_{network_, app_.settings.facebook};
    Leaderboard leaderboard_{network_, app_.settings.leaderboard};

    Action logIn_{&OnlineScores::logIn};
    Action logOut_{&OnlineScores::logOut};
    Action submit_{&OnlineScores::submit};
    Action fetch_{&OnlineScores::fetch};
    Action share_{&OnlineScores::share};
    /// Holds the errands of this visit.
    Node* errands_ = nullptr;
    Ref<Node> list_;
};

}  // namespace

std::unique_ptr<Scene> buildOnlineScores(App& app) {
    return std::make_unique<OnlineScores>(app);
}

}  // namespace kestrune
