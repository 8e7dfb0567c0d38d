/*
 * Taps the arrows and switches of the scene settingsV and checks the stored value straight after
 * the tap and the pictures once the animation has ended. Taps are also sent while an earlier
 * change is still running, which must leave one picture in each place and none of the old ones.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 kMusicSwitch{400, 470};
constexpr Vec2 kEffectsSwitch{700, 470};

// Fails if a second copy is still fading, since ElementsAre wants exactly one item, and that one
// at full alpha.
auto OnceAndFullyAt(float x, float y) {
    return ElementsAre(AllOf(At(x, y), Field(&Seen::alpha, 1)));
}

TEST(Settings, TheArrowsWrapRoundAndEachRestsForHalfASecond) {
    TestGame game({.scene = "settingsV"});
    game.tap("sx.png");
    EXPECT_EQ(game.stored("language", "lang"), 5);
    game.wait(500ms - kFrame);
    // One frame before the half second is over the arrow is still resting: the value stays 5, no
    // second sound is heard and the old l1.png has not gone yet.
    game.tap("sx.png");
    EXPECT_EQ(game.stored("language", "lang"), 5);
    EXPECT_THAT(game.heard(), SizeIs(1));
    EXPECT_TRUE(game.sees("l1.png"));

    game.wait(500ms + kFrame);
    EXPECT_THAT(game.all("lang5.png"), OnceAndFullyAt(580, 50));
    EXPECT_THAT(game.all("l5.png"), OnceAndFullyAt(580, 150));
    EXPECT_THAT(game.all("mus15.png"), OnceAndFullyAt(400, 330));
    EXPECT_THAT(game.all("mus25.png"), OnceAndFullyAt(700, 330));
    game.tap("dx.png");
    EXPECT_EQ(game.stored("language", "lang"), 1);
}

TEST(Settings, OverlappingChangesEndInTheLastLanguage) {
    TestGame game({.scene = "settingsV", .stored = {{"language", "lang", 2}}});
    EXPECT_THAT(game.look("lang2.png"), At(580, 20));
    const std::size_t things = game.screen().size();
    // From 2 the taps lead to 3, back to 2 and to 3 again. They come 300 ms apart, so that the
    // changes overlap; the second dx.png comes 600 ms after the first, when that arrow has rested.
    for (const char* arrow : {"dx.png", "sx.png", "dx.png"}) {
        game.tap(arrow);
        game.wait(300ms);
    }
    game.wait(700ms);
    EXPECT_EQ(game.stored("language", "lang"), 3);
    EXPECT_THAT(game.all("lang3.png"), OnceAndFullyAt(580, 50));
    EXPECT_THAT(game.screen(), SizeIs(things));
}

TEST(Settings, SwitchingTheMusicOffStopsItAndOnStartsNothing) {
    TestGame game({.scene = "settingsV"});
    game.app().sounds.startMusic();
    game.tap(kMusicSwitch);
    EXPECT_EQ(game.stored("music", "audio"), 0);
    EXPECT_FALSE(game.speaker().playing(Sounds::kMusicChannel));
    game.wait(200ms);
    EXPECT_THAT(game.all("ics.png"), OnceAndFullyAt(500, 525));

    game.tap(kMusicSwitch);
    EXPECT_EQ(game.stored("music", "audio"), 1);
    EXPECT_FALSE(game.speaker().playing(Sounds::kMusicChannel));
}

TEST(Settings, TheEffectsSwitchTicksOnlyWhenGoingOffAndEndsWithOneTrueMark) {
    for (int frames = 0; frames <= 6; ++frames) {
        TestGame game({.scene = "settingsV", .stored = {{"music", "eff", 0}}});
        game.app().sounds.startMusic();
        game.heard();
        // Stored as off, the effects go on, off and on again, and only the second tap is heard.
        for (const std::size_t ticks : {0, 1, 0}) {
            game.wait(kFrame * frames);
            game.tap(kEffectsSwitch);
            EXPECT_THAT(game.heard(), SizeIs(ticks));
        }
        game.wait(200ms);
        EXPECT_EQ(game.stored("music", "eff"), 1);
        EXPECT_THAT(game.all("muson.png"),
                    ElementsAre(At(500, 470), AllOf(At(800, 470), Field(&Seen::alpha, 1))));
        EXPECT_THAT(game.all("ics.png"), IsEmpty());
        EXPECT_TRUE(game.speaker().playing(Sounds::kMusicChannel));
    }
}

}  // namespace
}  // namespace kestrune
