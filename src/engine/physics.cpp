/*
 * Runs a Box2D world in metres beside display objects in pixels. Each frame, step() drops the
 * bodies whose objects are gone, carries the game's own moves over to Box2D, advances the world,
 * moves the bullets' objects and only then calls the contact handlers. Removal merely cuts a
 * body's tie to its object, and the rigid body stays until the next step. Every body in the list
 * therefore has a valid rigid body, even while handlers run.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <vector>

#include "engine/node.h"

namespace kestrune {
namespace {

// Box2D's cap of 2 m a step is thus 54 pixels a frame, so changing this scale changes how fast
// bodies can cross the screen.
constexpr float kPixelsPerMetre = 27;
constexpr float kEarthGravity = 9.8F;

// One step a frame, never more. Box2D moves a body at most 2 m a step, every launch and every strong bounce
// runs into that cap, and the boards are laid out for it: with a shorter step some cannot be won.
constexpr float kStepSeconds = std::chrono::duration<float>(kFrame).count();
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toMetres(Vec2 pixels) {
    return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre};
}

// Ties a display object to its rigid body, which the Box2D world owns.
struct Body {
    Ref<Node> node;  // null once the body is removed
    b2Body* rigid;
    ContactHandler onContact;
    // The object as the body last saw it, to tell when the game has moved it.
    Vec2 position;
    float rotation;

    // Needs a live node, so removed bodies must be gone first. The body jumps to the new place but
    // keeps its velocity.
    void followObject() {
        if (node->position == position && node->rotation == rotation) return;
        position = node->position;
        rotation = node->rotation;
        rigid->SetTransform(toMetres(position), rotation * kRadiansPerDegree);
    }

    void moveObject() {
        // Both copies get the same value, or followObject() would take the body's own movement for
        // a move by the game.
        node->position = position = Vec2{rigid->GetPosition().x, rigid->GetPosition().y} * kPixelsPerMetre;
        node->rotation = rotation = rigid->GetAngle() / kRadiansPerDegree;
    }
};

void addFixture(b2Body& rigid, const BodySetup& setup, Vec2 objectSize) {
    // Both shapes are declared out here because the fixture only points to one of them until
    // CreateFixture() clones it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    fixture.shape = &polygon;
    if (const auto* round = std::get_if<Circle>(&setup.outline)) {
        circle.m_radius = round->radius / kPixelsPerMetre;
        fixture.shape = &circle;
    } else if (const auto* outline = std::get_if<Polygon>(&setup.outline)) {
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : *outline) corners.push_back(toMetres(corner));
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    } else {
        // Box2D wants half the width and height: an object of 54 by 27 pixels gives 1 and 0.5 m.
        const b2Vec2 half = toMetres(objectSize / 2);
        polygon.SetAsBox(half.x, half.y);
    }
    fixture.density = setup.density;
    fixture.friction = setup.friction;
    fixture.restitution = setup.bounce;
    fixture.isSensor = setup.kind == BodyKind::Sensor;
    rigid.CreateFixture(&fixture);
}

}  // namespace

class Physics::World : private b2ContactListener {
public:
    World() {
        world_.SetContactListener(this);
        // Box2D wakes a body neither when gravity changes nor when its support is moved away.
        world_.SetAllowSleeping(false);
    }

    // Positive pulls downward, because y grows down the screen.
    void setGravity(float gravity) { world_.SetGravity({0, gravity}); }

    // A removed body has a null node and is never found. The pointer holds only until bodies_
    // changes.
    Body* find(const Node& node) {
        const auto found =
            std::ranges::find(bodies_, &node, [](const Body& body) { return body.node.get(); });
        return found != bodies_.end() ? &*found : nullptr;
    }

    void add(Node& node, BodySetup setup) {
        b2BodyDef definition;
        definition.bullet = setup.kind == BodyKind::Bullet;
        // Box2D makes contacts only if at least one of the two bodies is dynamic, so solids and
        // sensors never report each other.
        definition.type = definition.bullet ? b2_dynamicBody : b2_staticBody;
        definition.position = toMetres(node.position);
        definition.angle = node.rotation * kRadiansPerDegree;
        b2Body* rigid = world_.CreateBody(&definition);
        addFixture(*rigid, setup, node.size());
        bodies_.push_back({node, rigid, std::move(setup.onContact), node.position, node.rotation});
    }

    void step() {
        destroyRemovedBodies();
        for (Body& body : bodies_) body.followObject();
        reports_.clear();  // destroying a body ended its contacts, and that is nobody's news
        world_.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
        for (Body& body : bodies_) {
            // The other bodies are static, so the step cannot have moved them.
            if (body.rigid->IsBullet()) body.moveObject();
        }
        for (const Report& report : reports_) deliver(report);
    }

private:
    struct Report {
        const b2Body* to;
        ContactPhase phase;
    };

    void BeginContact(b2Contact* contact) override { queue(*contact, ContactPhase::Began); }
    void EndContact(b2Contact* contact) override { queue(*contact, ContactPhase::Ended); }

    // Called while Box2D is locked and bodies can be neither made nor destroyed, so it only takes
    // notes. Each contact yields two reports, one for either body.
    void queue(const b2Contact& contact, ContactPhase phase) {
        reports_.push_back({contact.GetFixtureA()->GetBody(), phase});
        reports_.push_back({contact.GetFixtureB()->GetBody(), phase});
    }

    void deliver(const Report& report) {
        // The search cannot fail: a body removed by an earlier handler keeps its entry until the
        // next step, and the check below skips it.
        const Body& body = *std::ranges::find(bodies_, report.to, &Body::rigid);
        if (!body.node || !body.onContact) return;
        const ContactHandler handler = body.onContact;  // it may replace itself, or add a body
        handler(report.phase);
    }

    void destroyRemovedBodies() {
        // Rigid bodies go before their entries, which hold the only pointers to them here.
        for (const Body& body : bodies_) {
            if (!body.node) world_.DestroyBody(body.rigid);
        }
        std::erase_if(bodies_, [](const Body& body) { return !body.node; });
    }

    b2World world_{{0, kEarthGravity}};
    std::vector<Body> bodies_;
    std::vector<Report> reports_;
};

Physics::Physics() : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

void Physics::setGravity(float gravity) {
    world_->setGravity(gravity);
}

void Physics::addBody(Node& node, BodySetup setup) {
    // With two bodies on one object, find() would reach only the older.
    removeBody(node);
    world_->add(node, std::move(setup));
}

void Physics::removeBody(const Node& node) {
    if (Body* body = world_->find(node)) body->node = {};
}

void Physics::makeSensor(const Node& node) {
    // The first fixture is the only one, since addFixture() runs once for each body.
    if (Body* body = world_->find(node)) body->rigid->GetFixtureList()->SetSensor(true);
}

void Physics::onContact(const Node& node, ContactHandler handler) {
    if (Body* body = world_->find(node)) body->onContact = std::move(handler);
}

void Physics::applyImpulse(const Node& node, Vec2 impulse) {
    if (Body* body = world_->find(node))
        body->rigid->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Physics::step() {
    world_->step();
}

}  // namespace kestrune
