/*
 * Checks what depends on the clock: timers, tweens, easing curves and the pacing of frames. The
 * Time tests hang timers and tweens on nodes, advance the engine by frames of a thirtieth of a
 * second, and read the nodes' values or the log. A span of 100 ms is thus three frames, and
 * several checks fall just before its end and right on it.
 */
#include "engine/engine_fixture.h"
#include "engine/frame_pacer.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Time = EngineFixture;

TEST_F(Time, TimersKeepTheirPeriodWithoutDrift) {
    struct Case {
        Duration period;
        int repeats;
        int frames;
        int ticks;
    };
    // A period is counted from the last due time, not from the frame that served it: 50 ms over
    // 300 frames gives 200 ticks, where starting again at each late frame would give 150. A timer
    // ticks at most once a frame, so 10 ms gives 7 ticks in 7 frames.
    for (const Case& c :
         {Case{100ms, 1, 2, 0}, Case{100ms, 1, 3, 1}, Case{100ms, 2, 90, 2}, Case{1000ms, 60, 1799, 59},
          Case{1000ms, 60, 1800, 60}, Case{10ms, kForever, 7, 7}, Case{50ms, kForever, 300, 200}}) {
        int ticks = 0;
        Node& owner = root.add();
        owner.every(
            c.period, [&] { ++ticks; }, c.repeats);
        frames(c.frames);
        EXPECT_EQ(ticks, c.ticks) << c.period / 1ms << " ms over " << c.frames << " frames";
        // The timer's handler refers to ticks, so it has to go before this round ends.
        owner.remove();
    }
}

TEST_F(Time, APausedTimerKeepsWhatWasLeftOfItsPeriod) {
    Timer timer = root.every(100ms, note("tick"));
    // Two of the three frames have passed, so one is left after the pause, however long that
    // lasts.
    frames(2);
    timer.pause();
    frames(50);
    timer.resume();
    EXPECT_THAT(takeLog(), IsEmpty());
    frames(1);
    EXPECT_THAT(takeLog(), ElementsAre("tick"));
    timer.cancel();
    frames(9);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Time, TweensRunToFromAndBy) {
    Node& node = addCircle(root, 5, {100, 100});
    node.tweenTo({.x = 400, .time = 100ms});
    node.tweenFrom({.alpha = 0, .time = 100ms, .delay = 100ms});
    node.tweenBy({.y = 30, .rotation = -90, .time = 100ms, .delay = 100ms, .onDone = note("done")});
    frames(1);
    EXPECT_THAT(node.position, Near(200, 100));
    EXPECT_EQ(node.alpha, 0) << "it waits out its delay at the starting value";
    // tweenBy is still in its delay and adds to the y that it finds afterwards: 200 + 30 * 2 / 3 =
    // 220 after five frames, and 230 after the sixth.
    node.position.y = 200;
    frames(4);
    EXPECT_THAT(node.position, Near(400, 220));
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    EXPECT_EQ(node.position, (Vec2{400, 230}));
    EXPECT_EQ(node.rotation, -90);
    EXPECT_EQ(node.alpha, 1);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Time, TheLatestTweenOfAPropertyDecides) {
    Node& node = root.add();
    node.tweenTo({.x = 90, .alpha = 1, .time = 1s, .delay = 200ms, .onDone = note("earlier")});
    // The tween made last decides alpha, though the earlier one starts only after it has ended.
    // The earlier one keeps x and still reports that it is done.
    node.tweenTo({.alpha = 0, .time = 100ms});
    node.tweenTo({.y = 50, .time = 100ms, .onDone = note("cancelled")}).cancel();
    player.wait(2s);
    EXPECT_EQ(node.alpha, 0);
    EXPECT_EQ(node.position, (Vec2{90, 0}));
    EXPECT_THAT(log, ElementsAre("earlier"));
}

TEST_F(Time, NothingRunsOnARemovedObjectEvenInTheSameFrame) {
    Node& group = root.add();
    Node& child = group.add();
    const Ref<Node> ref = child;
    // This timer, the next one and the tween are due in the same frame. This one runs first and
    // removes the parent, which silences the others and whatever it starts on the child itself.
    child.after(100ms, [&] {
        group.remove();
        child.add().after(0ms, note("timer of a child made afterwards"));
        child.tweenTo({.x = 1, .onDone = note("tween started afterwards")});
    });
    child.after(100ms, note("timer"));
    child.tweenTo({.alpha = 0, .time = 100ms, .onDone = note("tween")});
    player.wait(1s);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(ref);
}

TEST(Easing, CurvesHaveTheirShapes) {
    EXPECT_NEAR(eased(Ease::ExpoIn, 0.5F), 1.0 / 32, 1e-4);
    EXPECT_NEAR(eased(Ease::ExpoOut, 0.5F), 31.0 / 32, 1e-4);
    EXPECT_GT(eased(Ease::ElasticOut, 0.15F), 1.3F);
    // The bounce touches its start again between ever higher hops.
    for (const float quarters : {0.25F, 0.75F, 1.75F})
        EXPECT_NEAR(eased(Ease::BounceIn, quarters / 2.75F), 0, 1e-4);
    EXPECT_NEAR(eased(Ease::BounceIn, 1.25F / 2.75F), 0.25, 1e-4);
}

TEST(FramePacer, KeepsThirtyFramesASecondAndDropsALongStall) {
    const FramePacer::Instant start{};
    FramePacer pacer(start);
    int frames = 0;
    // The last call comes at 9.996 s. To have 300 frames by then, the first must be due at the
    // start itself.
    for (auto now = start; now < start + 10s; now += 7ms) frames += pacer.takeFrames(now);
    EXPECT_EQ(frames, 300);

    // About 300 frames are overdue, but 4 are handed out and the rest are forgotten, so the next
    // one is due at nextFrame and not a microsecond sooner.
    EXPECT_EQ(pacer.takeFrames(start + 20s), 4);
    const auto next = pacer.nextFrame();
    EXPECT_EQ(pacer.takeFrames(next - 1us), 0);
    EXPECT_EQ(pacer.takeFrames(next), 1);
}

}  // namespace
}  // namespace kestrune
