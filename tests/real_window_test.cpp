// The program itself, as a user runs it.

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/test_platform.h"
#include "support/virtual_display.h"

namespace kestrune {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Sight {
    std::string picture;
    Vec2 centre;
};

// Drives the program from outside: it sees only what the display shows and acts only through
// clicks and keys. Every step therefore waits for a picture at its place.
class RealWindow : public testing::Test {
protected:
    /// Clicks each picture when it has come to rest. The last frame of a scene change looks much like the
    /// scene but ignores touches, so a click is repeated if the picture stays.
    void clickThrough(std::initializer_list<Sight> buttons) const {
        for (const Sight& button : buttons) {
            await(button);
            repeatUntil([&] { display.click(button.centre); }, [&] { return !shown(button); }, button);
        }
    }

    void repeatUntil(const std::function<void()>& action, const std::function<bool()>& done,
                     const Sight& about) const {
        // Each action gets three seconds to take effect before it is repeated. When the outer wait
        // gives up too, the exception ends the test and names the picture it was stuck at.
        const bool succeeded = eventually([&] {
            action();
            return eventually(done, 3s);
        });
        if (!succeeded) throw std::runtime_error("stuck at " + about.picture);
    }

    bool shown(const Sight& sight) const { return display.shows(sight.picture, sight.centre); }
    void await(const Sight& sight) const {
        // Without an action of its own, this only keeps looking.
        repeatUntil([] {}, [&] { return shown(sight); }, sight);
    }

    std::optional<Box::Value> stored(std::string_view box, std::string_view key) const {
        // Opens the database anew for each read, so it sees what the running program has really
        // written.
        return TestPlatform(data.path() / "progress.db").store.open(box).read(key);
    }

    // Members of the fixture outlive the processes started in a test's body, so the display and
    // the data folder are still there while the program shuts down.
    VirtualDisplay display;
    TempFolder data;
};

TEST_F(RealWindow, IsPlayedFromTheMainMenuToAWonLevelAndLeftThroughTheExitDialog) {
    Process game(display.here({KESTRUNE_PROGRAM, "--data-dir", data.path()}));
    const Sight play{"menubuttp.png", {640, 710}};
    clickThrough({play, {"iniziob.png", {640, 300}}, {"level1.png", {200, 150}}});

    // Five turns to the left win the first level.
    const Sight platform{"piatt1.png", {381, 151}};
    const Sight turnLeft{"rot2.png", {503, 207}};
    await(platform);
    display.click(platform.centre);
    await(turnLeft);
    // Not done with clickThrough(), which expects a picture to vanish after its click: the arrow
    // stays, and a repeated click would turn the platform too far.
    for (int turn = 0; turn < 5; ++turn) display.click(turnLeft.centre);
    clickThrough({{"conf.png", {383, 307}}, {"playB.png", {95, 715}}});

    const Sight next{"menubuttnp.png", {950, 680}};
    // The star and the button belong to the screen shown after the win, so the stored values are
    // read only once they are there.
    await({"yellowstar.png", {900, 150}});
    await(next);
    EXPECT_EQ(stored("stelle", "stars"), 3);
    EXPECT_EQ(stored("stelle", "poss2"), 1);
    EXPECT_GE(stored("score", "L1score"), 3000);

    clickThrough({next, {"pausB.png", {1220, 70}}, {"menubuttnp.png", {640, 700}}});
    await(play);
    const Sight exit{"menubuttnp2.png", {640, 410}};
    repeatUntil([&] { display.pressKey("Escape"); }, [&] { return shown(exit); }, exit);
    // Clicked once only, since the program is meant to end on it; its exit status then tells
    // whether it left in good order.
    display.click(exit.centre);
    EXPECT_EQ(game.finish(), 0) << game.output();
    EXPECT_THAT(game.output(), HasSubstr("playing without sound"));
}

TEST_F(RealWindow, OpensFromAnInstalledCopy) {
    const TempFolder prefix;
    // Installs from the build folder into an empty prefix, and the copy is then started from
    // there, straight in a level.
    Process install({KESTRUNE_CMAKE, "--install", std::filesystem::path(KESTRUNE_PROGRAM).parent_path(),
                     "--prefix", prefix.path()});
    ASSERT_EQ(install.finish(), 0) << install.output();
    EXPECT_TRUE(exists(prefix.path() / "share/applications/kestrune.desktop"));
    EXPECT_TRUE(exists(prefix.path() / "share/icons/hicolor/256x256/apps/kestrune.png"));

    const Process game(
        display.here({prefix.path() / "bin/kestrune", "--data-dir", data.path(), "--scene", "colL1"}));
    EXPECT_NO_THROW(await({"replay.png", {1100, 70}})) << game.output();
}

TEST(Program, SaysInOneLineWhyItCannotRun) {
    const TempFolder bare;
    const std::string withoutAssets = bare.path() / "kestrune";
    std::filesystem::copy(KESTRUNE_PROGRAM, withoutAssets);

    struct Case {
        std::vector<std::string> command;
        int status;
        std::string cause;
    };
    // Status 2 stands for a command line that is not understood, 1 for surroundings in which the
    // program cannot run. Each case is copied, because the command is extended below.
    for (Case c : {Case{{KESTRUNE_PROGRAM, "--windowed"}, 2, "unknown option '--windowed'"},
                   Case{{KESTRUNE_PROGRAM, "--scene", "darkL2"}, 2, "unknown scene 'darkL2'"},
                   Case{{KESTRUNE_PROGRAM}, 1, "no display"},
                   Case{{withoutAssets}, 1, "ArtBrush.ttf: the file is missing"}}) {
        // An emptied environment hides any display of the machine running the tests, and HOME
        // leads to a bare folder.
        c.command.insert(c.command.begin(), {"env", "-i", "HOME=" + bare.path().string()});
        Process program(c.command);
        EXPECT_EQ(program.finish(), c.status) << c.cause;
        // The pattern must match the whole output, so a second line would fail it.
        EXPECT_THAT(program.output(), testing::AllOf(HasSubstr(c.cause), MatchesRegex("kestrune: [^\n]*\n")));
    }
}

TEST(Program, ItsHelpDescribesEachOptionAsTheReadmeDoes) {
    Process help({KESTRUNE_PROGRAM, "--help"});
    ASSERT_EQ(help.finish(), 0) << help.output();
    std::map<std::string, std::string> helpSays;
    const std::regex helpLine(R"(  (--[a-z-]+ [A-Z]+) +(.+))");
    std::istringstream helpText(help.output());
    for (std::string line; std::getline(helpText, line);) {
        if (std::smatch match; std::regex_match(line, match, helpLine)) helpSays[match[1]] = match[2];
    }

    std::ifstream readme(std::filesystem::path(KESTRUNE_SOURCES).parent_path() / "README.md");
    const std::regex readmeLine(R"(\./play\.sh (--[a-z-]+ [A-Z]+) +(.+))");
    int described = 0;
    for (std::string line; std::getline(readme, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, readmeLine)) continue;
        ++described;
        // An option that the help lacks yields an empty text here, which fails the comparison.
        EXPECT_THAT(helpSays[match[1]], testing::StartsWith(match[2].str())) << match[1];
    }
    // Without this count, a README that cannot be read or is worded differently would pass with
    // nothing compared.
    EXPECT_EQ(described, 2);
}

}  // namespace
}  // namespace kestrune
