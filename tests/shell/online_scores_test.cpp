/*
 * Tests the online scores screen with its real network clients against a local server that plays
 * both the social network and the leaderboard. A login asks for a code, polls until the player has
 * confirmed it, fetches the player's id and then signs in to the leaderboard; submitting and
 * sharing are offered only after that, while fetching the list needs no login. Two clocks are
 * involved: game time moves only when a test lets it, and real answers must be awaited separately.
 * Results are mostly read from the alerts, which are removed as they are read.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/matchers.h"
#include "support/stand_in.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Reply = StandIn::Reply;

// These are the picture names in the first language; other languages add a digit before the
// extension.
constexpr auto kLogIn = "lf.png";
constexpr auto kLogOut = "lg.png";
constexpr auto kSubmit = "sh.png";
constexpr auto kFetch = "sl.png";
constexpr auto kShare = "sf.png";

// Each route is a method and a path, and serves both to set a reply and to look up the requests
// received. Submitting and fetching share a path and differ only in the method. The space and the
// question mark in the leaderboard's id must be escaped by the client, since a bare "?" would
// start the query and cut the path short.
constexpr auto kCodeRoute = "POST /graph/device/login";
constexpr auto kStatusRoute = "POST /graph/device/login_status";
constexpr auto kMeRoute = "GET /graph/me";
constexpr auto kFeedRoute = "POST /graph/me/feed";
constexpr auto kLoginRoute = "POST /board/login";
constexpr auto kSubmitRoute = "POST /board/leaderboards/all time?/scores";
constexpr auto kFetchRoute = "GET /board/leaderboards/all time?/scores";

constexpr auto kCodeText = "Enter the code WXYZ at https://login.test";
constexpr auto kLoggedIn = "Success: You're now logged in.";
constexpr auto kNotSetUp = "ERROR: This online service is not set up in this build of the game.";

// The answers of a login that succeeds. The code may be polled every 2 seconds and lasts 20, which
// the waits in the tests rely on. Its "&" would split the form field if it were sent unescaped.
const std::map<std::string, Reply> kGoodReplies{
    {kCodeRoute, {.body = R"({"code": "d&c", "user_code": "WXYZ", "verification_uri": "https://login.test",
                             "interval": 2, "expires_in": 20})"}},
    {kStatusRoute, {.body = R"({"access_token": "USERTOKEN"})"}},
    {kMeRoute, {.body = R"({"id": "77"})"}},
    {kFeedRoute, {.body = R"({"id": "77_1"})"}},
    {kLoginRoute, {.body = R"({"ok": true})"}},
    {kSubmitRoute, {.body = R"({"ok": true})"}},
    {kFetchRoute, {.body = R"([{"username": "Ada", "value": 181250}])"}}};

// Both of these have status 400, yet they must not end the login: the first means keep polling,
// the second means poll more slowly.
const Reply kNotConfirmedYet{400, R"({"error": {"message": "Pending", "error_subcode": 1349174}})"};
const Reply kAskingTooOften{400, R"({"error": {"message": "Slow down", "error_subcode": 1349172}})"};

/// Replies that no request may take for a yes.
const std::vector<Reply> kBadReplies{
    {200, ""},
    {200, "<html>"},
    {200, "null"},
    {200, R"({"id": [], "ok": "yes", "code": 1, "access_token": {}})"},
    {200, R"({"id": "77", "ok": true, "access_token": "USERTOKEN", "error": 1})"},
    {500, R"({"id": "77", "ok": true, "access_token": "USERTOKEN"})"},
    {200, R"({"error":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}'}};

/// The alerts since the last call, each as "title: message".
std::vector<std::string> takeAlerts(TestGame& game) {
    std::vector<std::string> texts;
    // The exchange empties the device's list while its old contents are read, so an alert is
    // reported once and cannot leak into a later check.
    for (const Alert& alert : std::exchange(game.device().alerts, {})) {
        EXPECT_THAT(alert.buttons, ElementsAre("OK"));
        texts.push_back(alert.title + ": " + alert.message);
    }
    return texts;
}

/// The screen with its real clients, and one stand-in for both services.
class OnlineScores : public testing::Test {
protected:
    // All routes start with a good answer, so a test sets only the replies that it wants to
    // differ.
    OnlineScores() {
        for (const auto& [route, reply] : kGoodReplies) server.reply(route, reply);
    }

    // Holds for every test of the fixture: nothing may be printed to the console, whatever the
    // server replied.
    void TearDown() override { EXPECT_EQ(game.console(), ""); }

    BuildSettings settings() const {
        return {.connectivityHost = "127.0.0.1",
                .connectivityPort = server.port(),
                .facebook = {.graphUrl = server.url() + "/graph", .appId = "12", .clientToken = "CLIENT"},
                .leaderboard = {.url = server.url() + "/board/",
                                .accessKey = "ACCESS",
                                .secretKey = "SECRET",
                                .id = "all time?"},
                .shareLinks = {.facebookPage = "https://page.test/?a=1&b=2",
                               .picture = "https://img.test/é+.png",
                               .storePage = "https://store.test/\"k\""}};
    }

    // Steps no frames itself. It uses the clock of the fixture's own game, also when a test runs a
    // second game on the same network.
    void await(const std::function<bool()>& done) { pollUntil(network, game.app().engine.stage.now(), done); }
    void awaitAnswers() {
        await([this] { return network.idle(); });
    }
    // For withheld replies: it returns once the request has reached the server, whereas waiting
    // for the network to become idle would mean waiting for the answer itself.
    void awaitRequest(const char* route) {
        await([&] { return !server.requests(route).empty(); });
    }

    /// Lets game time pass, with every answer coming in the frame of its request.
    void pass(Duration time) {
        // Time moves in whole frames, so a duration that is not a multiple of kFrame is rounded
        // up.
        for (Duration passed{}; passed < time; passed += kFrame) {
            game.wait(kFrame);
            awaitAnswers();
        }
    }

    std::vector<std::string> use(const char* button) {
        game.tap(button);
        awaitAnswers();
        // A visible code means that a login is waiting to poll. Two seconds are the interval from
        // the good reply, so the first poll is sent and answered before the alerts are collected.
        if (game.sees(kCodeText)) pass(2s);
        return takeAlerts(game);
    }

    // The order matters: the game's settings need the server's port and the game keeps a pointer
    // to the network, so both are built before it and destroyed after it.
    StandIn server;
    CurlNetwork network;
    TestGame game{
        {.scene = "risultati",
         .stored = {{"score", "L1score", 2000}, {"score", "L51score", 350}, {"score", "L52score", 4000}},
         .settings = settings(),
         .network = &network}};
};

TEST_F(OnlineScores, LogsInOnceWhenThePlayerHasConfirmedTheCode) {
    server.reply(kStatusRoute, kNotConfirmedYet);
    EXPECT_THAT(use(kLogIn), IsEmpty());
    // A second press during the login must not ask for another code, which the single code request
    // below confirms.
    game.tap(kLogIn);
    server.reply(kStatusRoute, kAskingTooOften);
    pass(2s);
    server.reply(kStatusRoute, kGoodReplies.at(kStatusRoute));
    // The poll answered with "Slow down" stretches the interval from 2 seconds to more than 6, so
    // the good reply has not been asked for yet.
    pass(6s);
    EXPECT_TRUE(game.sees(kCodeText));
    EXPECT_FALSE(game.sees(kSubmit) || game.sees(kShare));

    pass(30s);
    EXPECT_THAT(takeAlerts(game), ElementsAre(kLoggedIn));
    EXPECT_FALSE(game.sees(kCodeText));
    EXPECT_TRUE(game.sees(kSubmit) && game.sees(kShare));

    ASSERT_THAT(server.requests(kCodeRoute), SizeIs(1));
    EXPECT_EQ(server.requests(kCodeRoute)[0].params,
              (httplib::Params{{"access_token", "12|CLIENT"}, {"scope", "publish_stream,email"}}));
    // Three polls: one answered as pending, one as too frequent and one with the token. Polling
    // stops after that, although 30 seconds were allowed.
    ASSERT_THAT(server.requests(kStatusRoute), SizeIs(3));
    EXPECT_EQ(server.requests(kStatusRoute)[0].get_param_value("code"), "d&c");
    // The player's token travels in a header here, not in the address.
    EXPECT_EQ(server.requests(kMeRoute).at(0).get_header_value("Authorization"), "Bearer USERTOKEN");
    ASSERT_THAT(server.requests(kLoginRoute), SizeIs(1));
    EXPECT_EQ(json::parse(server.requests(kLoginRoute)[0].body),
              json::parse(R"({"player": {"provider": "facebook", "id": "77", "token": "USERTOKEN"}})"));
}

TEST_F(OnlineScores, ALoginEndsWhenItsCodeExpiresOrThePlayerLogsOut) {
    server.reply(kStatusRoute, kNotConfirmedYet);
    use(kLogIn);
    // Together with the 2 seconds spent in use, this goes past the code's 20 seconds.
    pass(20s);
    EXPECT_THAT(takeAlerts(game), ElementsAre("ERROR: The login code has expired."));

    use(kLogIn);
    ASSERT_TRUE(game.sees(kCodeText));
    // From here on a poll would succeed, so the missing submit button at the end proves that
    // logging out stopped the polling.
    server.reply(kStatusRoute, kGoodReplies.at(kStatusRoute));
    EXPECT_THAT(use(kLogOut), ElementsAre("Success: You're now logged out."));
    pass(20s);
    EXPECT_FALSE(game.sees(kSubmit));
}

TEST_F(OnlineScores, ShowsSubmitsAndSharesTheTotalOfTheFirstFiftyOneLevels) {
    std::string digits;
    for (const Seen& seen : game.screen()) {
        // The total is drawn with one picture per digit, named "c" plus the digit, so the second
        // character is the digit. Six of them are shown, padded with zeros.
        if (seen.name.starts_with('c')) digits += seen.name[1];
    }
    EXPECT_EQ(digits, "002350");

    use(kLogIn);
    EXPECT_THAT(use(kSubmit), ElementsAre("Success: Your score was successfully submitted online."));
    const httplib::Request submission = server.requests(kSubmitRoute).at(0);
    // 2000 for level 1 plus 350 for level 51 gives 2350; the 4000 of level 52 is left out.
    EXPECT_EQ(json::parse(submission.body)["value"], 2350);
    EXPECT_EQ(json::parse(submission.body)["player"]["id"], "77");
    EXPECT_EQ(submission.get_header_value("X-Access-Key"), "ACCESS");
    EXPECT_EQ(submission.get_header_value("X-Secret-Key"), "SECRET");

    game.tap(kShare);  // an impatient second press posts nothing more
    EXPECT_THAT(use(kShare), ElementsAre("Success: You've shared your score!"));
    ASSERT_THAT(server.requests(kFeedRoute), SizeIs(1));
    // The server has already decoded the form, so equality shows that the special characters
    // survived the trip. It also fails on a missing or an extra field.
    EXPECT_EQ(
        server.requests(kFeedRoute)[0].params,
        (httplib::Params{{"name", "I just scored 2350 points in Kestrune! Can you beat my score?"},
                         {"link", "https://page.test/?a=1&b=2"},
                         {"caption", "Link caption"},
                         {"description", "Kestrune is a physic-puzzle game available now on Samsung Apps"},
                         {"picture", "https://img.test/é+.png"},
                         {"actions", R"([{"link":"https://store.test/\"k\"","name":"Learn More"}])"}}));

    use(kLogOut);
    EXPECT_FALSE(game.sees(kSubmit) || game.sees(kShare));
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST_F(OnlineScores, EachLanguageHasItsPicturesCornersAndTouchBoxes) {
    // The corner is the picture's top left, and the box is the area in which a press holds. The
    // two are listed apart because the box does not follow the picture in each language.
    struct Layout {
        std::string picture;
        std::string pressed;
        Vec2 corner;
        Rect box;
    };
    const auto layoutOf = [](int language) {
        const std::string digit = language == 1 ? "" : std::to_string(language);
        const std::string german = language == 3 ? "" : digit;  // two of the buttons have no German picture
        // For "lf" and "3" this gives "lf3.png" and, while pressed, "lfp3.png".
        const auto named = [](const std::string& base, const std::string& digit, Vec2 corner, Rect box) {
            return Layout{base + digit + ".png", base + 'p' + digit + ".png", corner, box};
        };
        // One entry per language, the first at index 0: language 3 has its submit picture at 10.
        // The box beside it starts at 20 whatever the language.
        constexpr std::array<float, kLanguages> kSubmitLeft{0, 20, 10, 0, 20};
        return std::vector<Layout>{
            named("lf", digit, {600, 0}, {620, 15, 980, 67}),
            named("lg", digit, {1100, 0}, {1120, 15, 1240, 67}),
            named("sh", german, {kSubmitLeft.at(language - 1), 350}, {20, 370, 380, 417}),
            named("sl", digit, {20, 530}, {40, 550, 400, 597}),
            named("sf", german, {20, 440}, {40, 460, 400, 507})};
    };
    for (int language = 1; language <= kLanguages; ++language) {
        SCOPED_TRACE(language);
        TestGame other({.scene = "risultati",
                        .stored = {{"language", "lang", language}},
                        .settings = settings(),
                        .network = &network});
        const std::vector<Layout> layout = layoutOf(language);
        other.tap(layout[0].picture);
        awaitAnswers();
        // The submit and share buttons exist only after a login, so frames pass until submit
        // appears. The limit keeps a failed login from looping forever.
        for (int frame = 0; frame < 90 && !other.sees(layout[2].picture); ++frame) {
            other.wait(kFrame);
            awaitAnswers();
        }
        EXPECT_THAT(takeAlerts(other), ElementsAre(kLoggedIn));

        for (const auto& [picture, pressed, corner, box] : layout) {
            SCOPED_TRACE(picture);
            const Image* image = other.find(picture);
            // Stops here when the picture is missing, since its size is read next.
            ASSERT_NE(image, nullptr);
            const Vec2 centre{corner.x + image->size().x / 2, corner.y + image->size().y / 2};
            EXPECT_THAT(other.look(picture), At(centre.x, centre.y));
            // The corners of the box hold the press, and a step beyond them ends it.
            other.press(centre);
            other.moveTo({box.left, box.top});
            other.moveTo({box.right, box.bottom});
            EXPECT_THAT(other.look(pressed), At(centre.x, centre.y));
            // The edges belong to the box: for the log-in button x = 980 still holds the press and
            // 981 ends it.
            other.moveTo({box.right + 1, box.bottom});
            other.release();
            EXPECT_TRUE(other.sees(picture));
        }
        awaitAnswers();
        EXPECT_THAT(takeAlerts(other), IsEmpty()) << "a press that was called off does nothing";
    }
}

TEST_F(OnlineScores, ASubmitNeedNotWaitForTheServiceToAnswerTheLogin) {
    // The leaderboard accepts the connection but keeps its answer back until breakSilence.
    server.reply(kLoginRoute, {.body = R"({"ok": true})", .withheld = true});
    game.tap(kLogIn);
    awaitAnswers();
    for (int frame = 0; frame < 90 && server.requests(kLoginRoute).empty(); ++frame) {
        game.wait(kFrame);
        // The network cannot become idle once the withheld request is out, so its arrival has to
        // end the wait as well.
        await([this] { return network.idle() || !server.requests(kLoginRoute).empty(); });
    }
    EXPECT_THAT(takeAlerts(game), ElementsAre(kLoggedIn));

    game.tap(kSubmit);
    await([this] { return !game.device().alerts.empty(); });
    EXPECT_THAT(takeAlerts(game), ElementsAre("Success: Your score was successfully submitted online."));
    // The submission names the player itself, which is why it does not depend on the login's
    // answer.
    EXPECT_EQ(json::parse(server.requests(kSubmitRoute).at(0).body)["player"]["id"], "77");
    server.breakSilence();
    awaitAnswers();
    // The late answer to the login is a success and adds no alert of its own.
    EXPECT_THAT(takeAlerts(game), IsEmpty());
}

TEST_F(OnlineScores, NoBadReplyPassesForSuccessOrLeavesItsButtonDead) {
    // The order matters: the three login steps come first, while nobody is logged in, then the two
    // actions that need a login, and last the fetch, which does not.
    for (const auto& [button, route] : {std::pair{kLogIn, kCodeRoute},
                                        {kLogIn, kStatusRoute},
                                        {kLogIn, kMeRoute},
                                        {kSubmit, kSubmitRoute},
                                        {kShare, kFeedRoute},
                                        {kFetch, kFetchRoute}}) {
        SCOPED_TRACE(route);
        // This compares pointers, not text. It works because the table holds copies of the same
        // constant.
        if (button == kSubmit) {
            EXPECT_FALSE(game.sees(kSubmit)) << "none of the logins so far may have completed";
            use(kLogIn);
        }
        // The same button is pressed again for each reply with no reset between, so a button left
        // waiting by one bad reply would give no alert for the next.
        for (const Reply& reply : kBadReplies) {
            server.reply(route, reply);
            EXPECT_THAT(use(button), ElementsAre(StartsWith("ERROR: The service")))
                << reply.body.substr(0, 80);
        }
        // A message from the service itself replaces the general text.
        server.reply(route, {403, R"({"error": {"message": "Not today."}})"});
        EXPECT_THAT(use(button), ElementsAre("ERROR: Not today."));
        // Later routes need the earlier login steps to work again.
        server.reply(route, kGoodReplies.at(route));
    }
}

TEST_F(OnlineScores, ReportsTroubleWithTheAccountAndNeverQuotesASecret) {
    server.reply(kLoginRoute, {401, R"({"error": {"message": "Bad USERTOKEN,\nbad SECRET"}})"});
    // The login itself succeeds and only the leaderboard refuses, hence two alerts. The token and
    // the secret key are masked, and the line break becomes a space.
    EXPECT_THAT(use(kLogIn), ElementsAre(kLoggedIn, "Login Error!: Bad ***, bad ***"));
    // The "step" field in the error selects the other alert title.
    server.reply(kLoginRoute, {409, R"({"error": {"message": "Taken.", "step": "registration"}})"});
    EXPECT_THAT(use(kLogIn), ElementsAre(kLoggedIn, "Registration Error!: Taken."));
    server.reply(kFeedRoute, {400, R"({"error": {"message": "Malformed token USERTOKEN"}})"});
    EXPECT_THAT(use(kShare), ElementsAre("ERROR: Malformed token ***"));
}

TEST_F(OnlineScores, SilenceIsNoSuccessAndEndsInATimeOut) {
    use(kLogIn);
    server.reply(kSubmitRoute, {.body = R"({"ok": true})", .withheld = true});
    game.tap(kSubmit);
    awaitRequest(kSubmitRoute);
    // Only game time moves here; pass would also wait for the answer that is being held back. The
    // two waits check one second before the limit and one second after it.
    game.wait(Network::kRequestTimeOut - 1s);
    EXPECT_THAT(takeAlerts(game), IsEmpty());
    game.wait(2s);
    EXPECT_THAT(takeAlerts(game), ElementsAre("ERROR: The service did not answer in time."));
    server.breakSilence();
    // The request that timed out must not keep the button busy.
    EXPECT_THAT(use(kSubmit), ElementsAre(StartsWith("Success")));
}

TEST_F(OnlineScores, AnAnswerAfterTheScreenWasLeftOrDroppedGoesUnheard) {
    // An error is used because it would raise an alert if anyone were still listening; a good list
    // would raise none either way.
    server.reply(kFetchRoute, {.status = 500, .withheld = true});
    game.tap(kFetch);
    awaitRequest(kFetchRoute);
    game.tap("back.png");
    game.settle();
    server.breakSilence();
    awaitAnswers();
    EXPECT_THAT(takeAlerts(game), IsEmpty());

    game.app().engine.scenes.go("risultati");
    // Back on the screen, the same reply does raise its alert, so the silence before was due to
    // leaving.
    EXPECT_THAT(use(kFetch), SizeIs(1));
    game.tap(kFetch);
    game.tap("back.png");
    // Destroys the screen soon after its request was made, so the answer must not reach an object
    // that is gone.
    game.app().engine.scenes.drop("risultati");
    pass(1s);
    EXPECT_THAT(takeAlerts(game), IsEmpty());
}

TEST_F(OnlineScores, ListsTheFirstHundredOfThousandsAndReplacesTheList) {
    json rows = json::array();
    // Values fall as ranks rise: rank 1 has 8999, rank 100 has 8900, and 8899 belongs to rank 101,
    // the first one cut off.
    for (int rank = 1; rank <= 5000; ++rank)
        rows.push_back({{"username", "p" + std::to_string(rank)}, {"value", 9000 - rank}});
    server.reply(kFetchRoute, {.body = rows.dump()});
    EXPECT_THAT(use(kFetch), IsEmpty());
    EXPECT_TRUE(game.sees("1 )    p1             "));
    EXPECT_THAT(game.look("8999"), At(1180, 380));
    // Drags far beyond the end of the list; the last row must still stop inside the visible area.
    game.drag({900, 700}, {900, -9000});
    EXPECT_TRUE(game.sees("100)    p100           "));
    EXPECT_LT(game.look("8900").centre.y, 780);
    EXPECT_FALSE(game.sees("8899"));

    server.reply(kFetchRoute, {.body = "[]"});
    EXPECT_THAT(use(kFetch), IsEmpty());
    EXPECT_FALSE(game.sees("8900"));
}

TEST_F(OnlineScores, ListsAwkwardNamesAndLeavesMalformedRowsOut) {
    // Mixes valid rows with wrong types, missing fields and a value too large to list. The names
    // hold format specifiers, a null character, a line break, a two-byte letter at the cutting
    // point and a broken UTF-8 byte.
    server.reply(kFetchRoute, {.body = R"([{"username": "%n%s\u0000\n!", "value": 1.0},
        7, null, [], {"username": 5, "value": 5}, {"username": "no value"}, {"username": "text", "value": "5"},
        {"username": "huge", "value": 1e300},
        {"username": "fourteen bytesé", "value": 2}, {"username": "Wolfgang Amadeus", "value": 3},
        {"username": "cut )"
                                       "\xC3"
                                       R"(", "value": 4}])"});
    EXPECT_THAT(use(kFetch), IsEmpty());
    std::vector<std::string> rows;
    for (const Seen& seen : game.screen()) {
        // Whatever is not a picture file is text, so this collects names and values in turn.
        if (!seen.name.ends_with(".png")) rows.push_back(seen.name);
    }
    // Names are cut and padded to 15 bytes. "fourteen bytes" fills 14, so the two-byte letter
    // after it is dropped whole and a space added. Control characters become spaces, percent signs
    // stay as they are, and the broken byte becomes U+FFFD. Rows left out use up no rank, so the
    // four valid ones are numbered 1 to 4.
    EXPECT_THAT(rows, ElementsAre("1 )    %n%s  !        ", "1", "2 )    fourteen bytes ", "2",
                                  "3 )    Wolfgang Amadeu", "3", "4 )    cut \uFFFD        ", "4"));
}

TEST_F(OnlineScores, OfflineOrNotSetUpEveryActionEndsInAnErrorAndSendsNothing) {
    BuildSettings offline = settings();
    // Only the connectivity check is broken here; both services remain configured, so the alert
    // must be about the connection.
    offline.connectivityPort = 1;
    BuildSettings keyless = settings();
    // One missing value per service is enough for it to count as not set up.
    keyless.facebook.appId = keyless.leaderboard.secretKey = "";
    for (const auto& [setUp, alert] :
         {std::pair{offline, "Alert: An internet connection is required to use this command."},
          {keyless, kNotSetUp},
          {BuildSettings{}, kNotSetUp}}) {
        TestGame other({.scene = "risultati", .settings = setUp, .network = &network});
        // Log-in and fetch appear twice to show that an error leaves them usable.
        for (const char* button : {kLogIn, kLogOut, kFetch, kLogIn, kFetch}) {
            other.tap(button);
            awaitAnswers();
            EXPECT_THAT(takeAlerts(other), ElementsAre(alert)) << button;
        }
    }
    EXPECT_THAT(server.requests(kCodeRoute), IsEmpty());
    EXPECT_THAT(server.requests(kFetchRoute), IsEmpty());
}

}  // namespace
}  // namespace kestrune
