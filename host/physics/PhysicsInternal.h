#pragma once
// The Bullet side of the physics world. Included only by the .cpp files of host/physics and
// host/vehicle and by the benchmarks: it pulls in Bullet's headers.
//
// Ownership: the World owns one proxy per registered collider, body and joint, and every Bullet
// object (shapes, collision objects, bodies, constraints). Components point at their proxy;
// proxies point back at their component for as long as it is registered.
#include "host/core/Handle.h"
#include "host/physics/Collider.h"
#include "host/physics/ConfigurableJoint.h"
#include "host/physics/ObjectPose.h"
#include "host/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Engine;
class StepParticipant;
} // namespace host

namespace host::physics_detail {

inline btVector3 toBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(glm::vec3 p, glm::quat q) {
    return btTransform(toBt(q), toBt(p));
}

/// Broadphase groups. Static things never meet static things; triggers meet only moving bodies.
enum Group : int {
    GroupStatic = 1,
    GroupDynamic = 2,
    GroupKinematic = 4,
    GroupTrigger = 8,
};
constexpr int maskStatic = GroupDynamic;
constexpr int maskDynamic = GroupStatic | GroupDynamic | GroupKinematic | GroupTrigger;
constexpr int maskKinematic = GroupDynamic | GroupTrigger;
constexpr int maskTrigger = GroupDynamic | GroupKinematic;

/// What a Bullet collision object's user index says it is.
enum class OwnerKind : int { Collider = 1, Body = 2 };

/// An ancestor whose local placement was seen at the last step: a change anywhere in the chain
/// (placement or parent) is a move of whatever hangs below it.
struct Link {
    const SceneObject* object = nullptr;
    Pose local;
};

struct BodyProxy;
struct JointProxy;

struct ColliderProxy {
    Collider* collider = nullptr;
    Ref<Collider> ref;
    std::uint64_t serial = 0; ///< registration order: the stable sort key of events
    bool trigger = false;
    bool structureDirty = true; ///< owner body and role to be resolved again
    /// Solid collider: the body whose compound holds it. Trigger: the body it rides on.
    BodyProxy* body = nullptr;
    bool inCompound = false;
    int childIndex = -1; ///< in the body's compound; -1 while it has no shape

    ShapeDesc desc;
    glm::vec3 scale{1.0f};
    bool shapeValid = false;
    bool shapeStale = true;    ///< rebuild the shape at the next sync, whatever the fields say
    std::string reportedError; ///< the last error logged, so a bad field is reported once
    std::unique_ptr<btCollisionShape> shape;
    std::vector<float> heights;  ///< heightfield samples; Bullet reads them in place
    glm::vec3 shapeOffset{0.0f}; ///< shape origin in the object's frame, world units (scaled)

    /// Static collider or trigger: its own collision object, placed from the object's world pose.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    bool awake = false; ///< moved in the last step, so its collision object is kept active
    /// Checks in a row that found nothing changed. Past kRestAfter the collider is resting and
    /// is only looked at every kRestingStride-th step (see World::syncIn).
    unsigned stillChecks = 0;
    int restingIn = -1;      ///< the World's resting bucket holding it; -1 while watched
    std::vector<Link> links; ///< up to the root (own object) or to below the body's object
    Pose pose;               ///< world pose, or pose relative to the body's object (world units)
};

struct BodyProxy {
    Rigidbody* rb = nullptr;
    Ref<Rigidbody> ref;
    std::uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    std::vector<ColliderProxy*> children; ///< in serial order; index = compound child index
    bool compoundDirty = true;
    bool massDirty = true;

    // Settings as last applied to Bullet.
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    float drag = -1, angularDrag = -1;
    glm::vec3 com{0.0f}; ///< centre of mass in the object's frame, world units
    glm::vec3 objectScale{1.0f};

    /// Placement seen after the last write: the parent and local pose for a dynamic body (its
    /// parent may move without moving it), the whole chain for a kinematic one.
    std::vector<Link> links;
    const SceneObject* linksEnd = nullptr; ///< where the links stop: the parent, or null

    std::optional<glm::vec3> pendingVelocity, pendingAngularVelocity;
    glm::vec3 pendingForce{0.0f}, pendingTorque{0.0f}, pendingImpulse{0.0f}, pendingAngularImpulse{0.0f};

    std::vector<JointProxy*> joints; ///< joints that hold this body, on either side
    /// Velocities as the step began: contacts report how fast things met, not how they left.
    btVector3 linearBefore{0, 0, 0}, angularBefore{0, 0, 0};
};

/// A joint's frames in the two objects' frames (world units), kept so that a change of centre of
/// mass only moves the Bullet frames.
struct JointProxy {
    ConfigurableJoint* joint = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    BodyProxy* a = nullptr; ///< the joint's own body
    BodyProxy* b = nullptr; ///< the connected body; null: the world
    Handle connected;       ///< connectedBody as last applied
    Pose frameA, frameB;    ///< frame in A's object, in B's object (or the world)
    glm::vec3 comA{0.0f}, comB{0.0f};
    bool dirty = true;
    std::string reportedError;
    /// The fields as last applied (the Bullet constraint is rebuilt when they change).
    struct Settings {
        glm::vec3 anchor, connectedAnchor;
        bool autoConfigure, enableCollision;
        JointMotion linear[3], angular[3];
        float linearLimit, lowX, highX, limitY, limitZ;
        bool operator==(const Settings&) const = default;
    } settings{};
};

/// A trigger overlap or a solid contact, keyed by the two colliders' serials.
struct PairKey {
    std::uint64_t first = 0, second = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct InsidePair {
    PairKey key; ///< (trigger, other)
    Ref<Collider> trigger, other;
    bool announced = false; ///< its enter has been raised
};

struct TouchPair {
    PairKey key; ///< (lower serial, higher serial)
    Ref<Collider> a, b;
    glm::vec3 point{0.0f}, normalOnB{0.0f}; ///< normal pointing from b towards a
};

/// A collider that has been still for this many checks in a row rests...
constexpr unsigned kRestAfter = 16;
/// ...and is then looked at in one step out of this many only.
constexpr unsigned kRestingStride = 8;

struct World {
    explicit World(Engine& engine);
    ~World();

    Engine& engine;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<StepParticipant*> participants;

    std::vector<std::unique_ptr<ColliderProxy>> colliders; ///< in serial order, owning
    std::vector<ColliderProxy*> watched;                   ///< looked at every step, in serial order
    std::array<std::vector<ColliderProxy*>, kRestingStride> resting; ///< by serial % kRestingStride
    std::vector<std::unique_ptr<BodyProxy>> bodies;                  ///< in serial order
    std::vector<std::unique_ptr<JointProxy>> joints;                 ///< in serial order
    std::uint64_t nextSerial = 1;
    bool structureDirty = false; ///< a body came or went: every collider's owner is resolved again
    std::uint64_t stepCount = 0;

    std::vector<InsidePair> inside;  ///< sorted by key
    std::vector<TouchPair> touching; ///< sorted by key
    // Reused from step to step, so a step allocates nothing once the world has settled.
    std::vector<InsidePair> nowInside;
    std::vector<TouchPair> nowTouching;
    std::vector<PairKey> enters, stays;
    std::vector<BodyProxy*> movedBodies;
    std::vector<btTransform> movedFrom;

    /// One whole step: sync, Bullet step, write-back, events.
    void step(float dt);
    /// The parts of a step, in order (the benchmarks time them apart).
    void syncIn();
    void simulate(float dt);
    void syncOut();
    void collectAndDispatch();

    // Registration, from the components.
    ColliderProxy& addCollider(Collider& c);
    void removeCollider(ColliderProxy& p, bool raiseExits);
    BodyProxy& addBody(Rigidbody& b);
    void removeBody(BodyProxy& p);
    JointProxy& addJoint(ConfigurableJoint& j);
    void removeJoint(JointProxy& p);

    // Helpers shared by the sync steps.
    /// Brings one collider up to date; true when nothing about it had changed.
    bool syncCollider(ColliderProxy& p);
    void resolveOwner(ColliderProxy& p);
    void detachFromBody(ColliderProxy& p);
    /// Rebuilds the shape if the fields or the scale changed; true when it did.
    bool updateColliderShape(ColliderProxy& p);
    void placeOwnObject(ColliderProxy& p, bool force);
    void rebuildCompound(BodyProxy& p);
    void applyBodySettings(BodyProxy& p);
    void applyMass(BodyProxy& p);
    void ensureBodyInWorld(BodyProxy& p);
    void removeBodyFromWorld(BodyProxy& p);
    void teleport(BodyProxy& p, const btTransform& to);
    void carryAlong(const std::vector<BodyProxy*>& moved, const std::vector<btTransform>& before);
    void buildJoint(JointProxy& p);
    void destroyConstraint(JointProxy& p);
    btTransform bodyTransformFor(const BodyProxy& p, const Pose& objectPose) const;
    void writeBack(BodyProxy& p);

    /// The collider a contact point names: the object itself, or a child of a body's compound.
    ColliderProxy* colliderAt(const btCollisionObject* o, int childIndex) const;
    /// Raises a trigger exit on both sides, if both colliders still exist.
    void raiseExit(const Ref<Collider>& trigger, const Ref<Collider>& other);
    /// Records where the body's object is now, as the body's next sync will compare it.
    void recordBodyLinks(BodyProxy& p);

    static ColliderProxy* proxyOf(const Collider& c) { return c.m_proxy; }
    static BodyProxy* proxyOf(const Rigidbody& rb) { return rb.m_proxy; }
    static JointProxy* proxyOf(const ConfigurableJoint& j) { return j.m_proxy; }
};

/// The Bullet body of a registered Rigidbody, once it exists in the world.
btRigidBody* bulletBody(const Rigidbody& rb);
/// Centre of mass of the body in its object's frame, world units: the Bullet body's frame is the
/// object's frame shifted by this.
glm::vec3 comOffset(const Rigidbody& rb);
bool isTriggerObject(const btCollisionObject* o);
/// Every body joined to `rb` by joints, directly or through others, `rb` first; into `out`.
void jointGroup(const Rigidbody& rb, std::vector<const btCollisionObject*>& out);

} // namespace host::physics_detail
