#pragma once

#include <functional>
#include <memory>
#include <span>
#include <variant>

#include "engine/geometry.h"

namespace kestrune {

class Node;

/// The outline that covers the whole object.
struct WholeObject {};
struct Circle {
    float radius;
};
/// A convex outline of at most eight corners, in pixels about the object's centre.
using Polygon = std::span<const Vec2>;

enum class BodyKind {
    /// Stands where its object stands, and deflects.
    Solid,
    /// Stands where its object stands, and only reports contacts.
    Sensor,
    /// Moves its object. It is traced along its path, so it cannot tunnel through a thin wall.
    Bullet,
};

enum class ContactPhase { Began, Ended };
using ContactHandler = std::function<void(ContactPhase)>;

struct BodySetup {
    BodyKind kind = BodyKind::Solid;
    std::variant<WholeObject, Circle, Polygon> outline;
    float density = 1;
    float friction = 0;
    float bounce = 0;
    ContactHandler onContact;
};

/// A world of rigid bodies, each carried by a display object and gone with it.
///
/// A body stands where its object stands in its own group: moving the group moves no body, and scaling the
/// object does not scale it. Contacts are delivered after the step, so handlers may make and remove bodies.
/// Calls about an object without a body do nothing.
class Physics {
public:
    Physics();
    ~Physics();

    /// Metres a second squared, downward.
    void setGravity(float gravity);

    /// Replaces the body that the object had.
    void addBody(Node& node, BodySetup setup);
    /// Reports no end of the body's contacts.
    void removeBody(const Node& node);
    void makeSensor(const Node& node);
    /// An empty handler stops the reports. A handler may replace itself.
    void onContact(const Node& node, ContactHandler handler);
    /// At the centre of the body, in the world's own units.
    void applyImpulse(const Node& node, Vec2 impulse);

    /// Lets one frame pass, then delivers its contacts.
    void step();

private:
    class World;
    std::unique_ptr<World> world_;
};

}  // namespace kestrune
