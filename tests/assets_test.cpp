/*
 * Checks the built assets against what the code expects of them. Names written out in the sources
 * are found by scanning the source text, and names composed at run time are made here with the
 * game's own helpers. The remaining tests compare sizes and contents, because a picture can exist
 * and still be the wrong one.
 */
#include "engine/assets.h"

#include <gmock/gmock.h>

#include <regex>

#include "shell/state/language.h"
#include "support/matchers.h"
#include "support/temp_folder.h"

namespace kestrune {
namespace {

class BuiltAssets : public testing::Test {
protected:
    // Relies on file() throwing for a missing asset. The name is streamed in, so a failure inside
    // a loop tells which one it was.
    void expectBuilt(const std::string& name) const { EXPECT_NO_THROW(assets.file(name)) << name; }

    Assets assets{KESTRUNE_ASSETS};
};

TEST_F(BuiltAssets, HoldEveryFileThatTheSourcesName) {
    // Matches a complete quoted literal, and group 1 is the name without its quotes. A lone ".png"
    // that gets joined to a base does not match, as at least two word characters must stand before
    // the dot.
    const std::regex fileName(R"re("(\w\w+\.(png|mp3|wav|ttf))")re");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KESTRUNE_SOURCES)) {
        if (!entry.is_regular_file()) continue;
        const std::string source = contentOf(entry.path());
        for (std::sregex_iterator name(source.begin(), source.end(), fileName), end; name != end; ++name) {
            expectBuilt(name->str(1));
            ++found;
        }
    }
    // Without a single match the loop would have checked nothing and the test would pass.
    EXPECT_GT(found, 0);
}

// Names that are put together at run time, and that a walk through the screens could miss.
TEST_F(BuiltAssets, HoldEveryNumberedAndLocalizedPicture) {
    for (int level = 1; level <= 20; ++level) expectBuilt("level" + std::to_string(level) + ".png");
    for (int digit = 0; digit <= 9; ++digit) expectBuilt("c" + std::to_string(digit) + ".png");
    for (int id = 1; id <= kLanguages; ++id) {
        const auto language = static_cast<Language>(id);
        // Tutorial 2 in Italian is "tut22.png" and tutorial 12 in English "tut121.png". Number 18
        // asks for "tut181.png" whatever the language.
        for (int tutorial = 1; tutorial <= 18; ++tutorial) expectBuilt(tutorialImage(tutorial, language));
        for (const char* base : {"fortuna", "sufficiente", "buono", "genio"})
            expectBuilt(numberedImage(base, language));
        for (const char* base : {"tm", "hs"}) expectBuilt(localizedImage(base, language));
    }
}

// The levels of packs 3 and 4 place pictures by their corners, so another size would move a body.
TEST_F(BuiltAssets, HaveTheSizesThatTheLevelsAreLaidOutFor) {
    const std::vector<std::pair<Vec2, std::string>> sizes{
        {{74, 74}, "ball"},
        {{232, 102}, "piatt1 piatt2 piatt3 piatt4 piatt7"},
        {{100, 98}, "glstarm glstar"},
        {{80, 80}, "grstarm ystarm"},
        {{124, 250}, "tubo tubo2 tubob tubob2 tuboc tubod tuboe tubof tubox"},
        {{270, 194}, "cestino cest"},
        {{320, 40}, "plat"},
        {{150, 150}, "wirl wirl2 back backp back2 back2p playB playBp playBpn playb playbp playbimp"},
        {{126, 26}, "imp"},
        {{150, 72}, "ring ringb"},
        {{74, 92}, "conf confp rot1 rot1p rot2 rot2p plus plusp meno menop"},
        {{70, 70}, "up upp"},
        {{100, 100}, "replay replayp menu menup replB replBp pausB pausBp"},
        {{1280, 800}, "bg3 bg4 bg4n"},
    };
    // Each row holds one size and the names that share it, split here at the spaces.
    for (const auto& [size, names] : sizes) {
        std::istringstream words(names);
        for (std::string name; words >> name;) EXPECT_EQ(assets.picture(name + ".png").size, size) << name;
    }

    for (const char* base : {"continue", "skip", "selectlevel", "mainm", "rep", "next"}) {
        // The std::string makes this a comparison of text, where two plain literals would compare
        // addresses. The two bases without a French picture stop at id 4.
        const bool hasFrench = base != std::string("continue") && base != std::string("mainm");
        for (int id = 1; id <= (hasFrench ? 5 : 4); ++id) {
            // The ending follows the digit, so "skip" yields ten names, from "skip.png" to
            // "skip5p.png".
            for (const char* ending : {"", "p"}) {
                const std::string name = localizedImage(base, static_cast<Language>(id), ending);
                EXPECT_EQ(assets.picture(name).size, (Vec2{500, 150})) << name;
            }
        }
    }

    // These two have only a least size, so a larger picture passes.
    for (const auto& [name, leastHeight] : {std::pair{"bgn.png", 1110}, {"bgn3.png", 1200}}) {
        EXPECT_GE(assets.picture(name).size.x, 1280) << name;
        EXPECT_GE(assets.picture(name).size.y, leastHeight) << name;
    }
}

// Where a file system ignores case, one file answers to both names, so the bytes must agree.
// Comparing inside EXPECT_TRUE keeps them out of a failure message.
TEST_F(BuiltAssets, WhoseNamesDifferOnlyInCaseAreTheSamePicture) {
    EXPECT_TRUE(contentOf(assets.file("playB.png")) == contentOf(assets.file("playb.png")));
    EXPECT_TRUE(contentOf(assets.file("playBp.png")) == contentOf(assets.file("playbp.png")));
}

}  // namespace
}  // namespace kestrune
