/*
 * Drives a Physics world under one falling ball and checks where the ball ends up and which
 * contacts are reported. Bodies registers the ball at (100, 100) with a radius of 37. Each test
 * adds what the ball is to meet and calls steps, which pairs an engine frame with a physics step.
 * It then reads the ball's position or the log that noteContacts fills.
 */
#include "engine/physics.h"

#include "engine/engine_fixture.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

class Bodies : public EngineFixture {
protected:
    Bodies() { physics.addBody(ball, {.kind = BodyKind::Bullet, .outline = Circle{37}, .bounce = 0.3F}); }

    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            frames(1);
            physics.step();
        }
    }

    ContactHandler noteContacts() {
        return [this](ContactPhase phase) {
            log.emplace_back(phase == ContactPhase::Began ? "began" : "ended");
        };
    }

    Physics physics;
    Node& ball = addCircle(root, 37, {100, 100});
};

TEST_F(Bodies, FallAtTwentySevenPixelsAMetreAndNoFasterThanTwoMetresAFrame) {
    steps(30);
    // Gravity is added before each move, so step n falls n units of 9.8 * 27 / 900 px. Thirty
    // steps make 465 units, about 136.7 px.
    EXPECT_NEAR(ball.position.y - 100, 9.8 * 27 / 2 * 31 / 30, 0.1);

    physics.applyImpulse(ball, {0, 5000});
    const float before = ball.position.y;
    steps(1);
    EXPECT_NEAR(ball.position.y - before, 54, 0.01);
}

TEST_F(Bodies, TheLargerBounceCountsAndIsNotClamped) {
    physics.setGravity(0);
    physics.addBody(addRectangle(root, {400, 10}, {100, 300}), {.bounce = 3, .onContact = noteContacts()});
    physics.applyImpulse(ball, {0, 59});  // 10 m/s, or 9 px a frame
    // The ball has 158 px to go at 9 px a frame, so it hits in the 18th step. Then 9 times the
    // larger bounce, 3, gives 27 px a frame upwards.
    steps(25);
    const float before = ball.position.y;
    steps(1);
    EXPECT_NEAR(ball.position.y - before, -27, 0.1);
    EXPECT_THAT(log, ElementsAre("began", "ended"));
}

TEST_F(Bodies, FollowTheirObjectButNeitherItsScaleNorItsGroup) {
    Node& group = root.add();
    Node& shelf = addRectangle(group, {20, 200}, {900, 900});
    physics.addBody(shelf, {.friction = 1});
    shelf.position = {160, 300};
    shelf.rotation = 90;
    shelf.scale = {0.1F, 0.1F};
    group.position = {0, 1000};
    steps(200);
    // The turned shelf is 20 px high about y 300, so its top is at 290 and the ball rests at 290 -
    // 37 = 253.
    EXPECT_THAT(ball.position, Near(100, 253));

    shelf.position.x += 500;
    steps(30);
    EXPECT_GT(ball.position.y, 350) << "a ball that has lain still falls when its support goes";
}

TEST_F(Bodies, AHandlerMayRemoveItsObjectAndThatReportsNothing) {
    Node& sensor = addCircle(root, 50, {100, 100});
    physics.addBody(sensor, {.kind = BodyKind::Sensor, .onContact = [&](ContactPhase) {
                                 // The contact is still open when its object goes, yet no "ended"
                                 // follows.
                                 sensor.remove();
                                 log.emplace_back("sensor");
                             }});
    physics.onContact(ball, noteContacts());
    steps(60);
    EXPECT_THAT(log, testing::UnorderedElementsAre("sensor", "began"));
}

TEST_F(Bodies, ABodyMadeASensorLetsTheBallThrough) {
    Node& shelf = addRectangle(root, {200, 20}, {100, 200});
    physics.addBody(shelf, {});
    steps(60);
    physics.makeSensor(shelf);
    physics.onContact(shelf, noteContacts());
    steps(60);
    EXPECT_GT(ball.position.y, 500);
    EXPECT_EQ(log.back(), "ended");
}

}  // namespace
}  // namespace kestrune
