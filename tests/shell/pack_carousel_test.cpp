/*
 * Swipes and taps the pack carousel of the scene gamepacks and checks where its five slides come
 * to rest. swipe sends one whole drag, and expectSettledOn gives the turn time to end before it
 * reads the slides and the marker. The tests keep their own count of the current slide and compare
 * the game with it. The last test feeds stored stars to the scene and reads the flags that result.
 */
#include <gmock/gmock.h>

#include <random>

#include "support/matchers.h"
#include "support/test_game.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array kSlides{"iniziob.png", "iniziob2.png", "iniziob3.png", "iniziob4.png", "iniziobn.png"};

void swipe(TestGame& game, float distance) {
    game.drag({640, 300}, {640 + distance, 300});
}

/// Slide `number`, from 1, is in the middle with the marker under it, and the others are at rest.
void expectSettledOn(TestGame& game, int number) {
    game.wait(400ms);
    // Checked before the slides are looked up, since find gives null for a picture that is not in
    // the scene. The assertion leaves only this helper, not the test that calls it.
    ASSERT_EQ(game.scene(), "gamepacks");
    for (int other = 1; other <= 5; ++other) {
        // Slides at rest do not queue up beside each other: all earlier ones lie 1280 to the left,
        // at -640, and all later ones 1280 to the right, at 1920.
        const float x = other == number ? 640 : (other < number ? -640 : 1920);
        EXPECT_THAT(game.find(kSlides[other - 1])->position, Near(x, 300)) << "slide " << other;
    }
    EXPECT_THAT(game.look("posc.png"), At(500 + 46 * static_cast<float>(number - 1), 705));
    EXPECT_EQ(game.look("posc.png").alpha, 1);
}

TEST(PackCarousel, ADragOfMoreThanFortyPixelsTurnsItAndIsNoTap) {
    TestGame game({.scene = "gamepacks"});
    // Each pair is a drag and the slide it must end on, starting from slide 1. A drag of exactly
    // 40 changes nothing and 41 turns by one. However long it is, a drag turns by one at most, and
    // past either end it changes nothing.
    const std::vector<std::pair<float, int>> swipes{{500, 1}, {-40, 1},  {-41, 2}, {40, 2},
                                                    {41, 1},  {-90, 2},  {-90, 3}, {-90, 4},
                                                    {-90, 5}, {-500, 5}, {600, 4}};
    for (const auto& [distance, slide] : swipes) {
        SCOPED_TRACE(distance);
        swipe(game, distance);
        expectSettledOn(game, slide);
    }
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST(PackCarousel, TheSlideAndItsNeighbourFollowTheFingerAndACancelledTouchCounts) {
    TestGame game({.scene = "gamepacks"});
    game.press({1200, 600});
    game.moveTo({200, 100});
    game.wait(500ms);
    // The finger has gone 1000 left and 500 up, and only the horizontal part counts: 640 - 1000 =
    // -360 and 1920 - 1000 = 920. The third slide stays put.
    EXPECT_THAT(game.find(kSlides[0])->position, Near(-360, 300));
    EXPECT_THAT(game.find(kSlides[1])->position, Near(920, 300));
    EXPECT_THAT(game.find(kSlides[2])->position, Near(1920, 300));
    game.cancelTouch();
    expectSettledOn(game, 2);
}

TEST(PackCarousel, SettlesHoweverFastItIsSwiped) {
    TestGame game({.scene = "gamepacks"});
    std::mt19937 random(1);
    int slide = 1;
    for (int round = 0; round < 200; ++round) {
        for (int swipes = 0; swipes < 3; ++swipes) {
            const float distance = std::array<float, 6>{-600, -50, -20, 20, 50, 600}[random() % 6];
            if (std::abs(distance) > 40) slide = std::clamp(slide + (distance < 0 ? 1 : -1), 1, 5);
            game.wait(kFrame * (random() % 7));
            swipe(game, distance);
        }
        expectSettledOn(game, slide);
        ASSERT_FALSE(HasFailure()) << "round " << round;
    }
}

TEST(PackCarousel, EachSlideButTheLastOpensItsPackAndIsStillCurrentAfterwards) {
    TestGame game({.scene = "gamepacks"});
    int slide = 1;
    for (const char* menu : {"inception", "eureka", "colors", "darks"}) {
        game.tap({640, 300});
        EXPECT_EQ(game.scene(), menu);
        game.settle();
        game.pressBackKey();
        game.settle();
        expectSettledOn(game, slide++);
        EXPECT_THAT(game.all("back.png"), ElementsAre(At(95, 715)));
        swipe(game, -100);
        game.wait(400ms);
    }
    game.heard();
    game.tap({640, 300});
    expectSettledOn(game, 5);
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST(PackCarousel, TurnsStarRecordsIntoFlagsAndAchievements) {
    struct Case {
        int firstPerfect;
        int lastPerfect;
        int starsOfLevelOne;
        int twentyPerfect;
        int hundredStars;
    };
    // Levels 2 to 20 are nineteen perfect ones and 2 to 21 are twenty. Levels 28 to 60 give 33 * 3
    // = 99 stars, so a single star for level one makes the hundred. The three under dstars count
    // towards neither, or the first case would reach twenty and the fourth 102.
    for (const Case& c : std::vector<Case>{{2, 20, 2, 0, 0},
                                           {2, 21, 0, 1, 0},
                                           {32, 60, 0, 0, 0},  // levels past the fiftieth earn no flag
                                           {28, 60, 0, 1, 0},
                                           {28, 60, 1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.firstPerfect << " to " << c.lastPerfect);
        std::vector<Stored> records{{"stelle", "stars", c.starsOfLevelOne}, {"stelle", "dstars", 3}};
        for (int number = c.firstPerfect; number <= c.lastPerfect; ++number) {
            records.push_back({"stelle", LevelId::fromGlobalNumber(number).starsKey(), 3});
        }
        TestGame game({.scene = "gamepacks", .stored = records});
        EXPECT_EQ(game.stored("archiev", "arc1"), c.twentyPerfect);
        EXPECT_EQ(game.stored("archiev", "arc5"), c.hundredStars);
        for (int number = 1; number <= 80; ++number) {
            const bool flagged = number >= c.firstPerfect && number <= std::min(c.lastPerfect, 50);
            EXPECT_EQ(game.stored("archiev", "L" + std::to_string(number)), flagged ? 1 : 0) << number;
        }
    }
}

}  // namespace
}  // namespace kestrune
