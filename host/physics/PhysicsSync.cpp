// Keeping Bullet in step with the scene.
//
// Scene objects have no change notifications, so every step compares what the physics last saw
// with what the scene holds now:
// - a static collider or trigger remembers the local placement of its object and of each
//   ancestor (its "links"); a difference in any link, or a different parent, is a move;
// - a compound child remembers the links up to its body's object;
// - a dynamic body remembers its own local placement and parent as written after the last step
//   (its parent may move freely: the physics placement wins); a difference is a teleport;
// - a kinematic body remembers its whole chain: the scene drives it.
// Comparing locals costs a few loads per link, far less than composing world placements for
// hundreds of static colliders; poses are only composed again for what changed.
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/PhysicsInternal.h"
#include "host/physics/StepParticipant.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <algorithm>
#include <cmath>

namespace host::physics_detail {

namespace {

Pose localPoseOf(const SceneObject& o) {
    const Transform& t = o.transform();
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

/// Records the chain from `from` up to, not including, `stop` (null: up to the root).
void recordLinks(const SceneObject& from, const SceneObject* stop, std::vector<Link>& out) {
    out.clear();
    for (const SceneObject* o = &from; o && o != stop; o = o->parent())
        out.push_back({o, localPoseOf(*o)});
}

/// Every link keeps its placement and parent, and the chain still ends below `stop`.
bool linksUnchanged(const std::vector<Link>& links, const SceneObject* stop) {
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The parent is compared before the link is read: an old ancestor may be gone.
        if (i > 0 && links[i - 1].object->parent() != links[i].object) return false;
        const Transform& t = links[i].object->transform();
        const Link& l = links[i];
        if (t.localPosition() != l.local.position || t.localRotation() != l.local.rotation ||
            t.localScale() != l.local.scale)
            return false;
    }
    return links.empty() || links.back().object->parent() == stop;
}

Pose composeLinks(const std::vector<Link>& links) {
    Pose acc;
    for (std::size_t i = links.size(); i-- > 0;)
        acc = acc * links[i].local;
    return acc;
}

glm::vec3 absScale(glm::vec3 s) {
    return glm::abs(s);
}

void reportOnce(std::string& reported, const std::string& error, const std::string& line) {
    if (error == reported) return;
    reported = error;
    if (!error.empty()) logError(line);
}

/// The shape the fields describe at this scale, its origin offset in the object's frame (world
/// units), or null with `error` set.
std::unique_ptr<btCollisionShape> buildShape(const ShapeDesc& d, glm::vec3 scale, std::vector<float>& heights,
                                             glm::vec3& offset, std::string& error) {
    offset = scale * d.center;
    if (d.kind != ShapeDesc::Kind::Plane && (scale.x <= 0 || scale.y <= 0 || scale.z <= 0)) {
        error = "the object's scale is zero along an axis";
        return nullptr;
    }
    switch (d.kind) {
    case ShapeDesc::Kind::Box:
        return std::make_unique<btBoxShape>(toBt(0.5f * d.size * scale));
    case ShapeDesc::Kind::Sphere:
        return std::make_unique<btSphereShape>(d.radius * std::max({scale.x, scale.y, scale.z}));
    case ShapeDesc::Kind::Capsule: {
        const int a = d.axis;
        const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
        const float r = d.radius * across;
        const float cylinder = std::max(0.0f, d.height * scale[a] - 2 * r);
        if (a == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
        if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    case ShapeDesc::Kind::Plane:
        return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    case ShapeDesc::Kind::Heightfield: {
        for (float h : *d.heights)
            if (!std::isfinite(h)) {
                error = "heights holds a value that is not a finite number";
                return nullptr;
            }
        heights = *d.heights;
        const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
        const float minH = *lo, maxH = *hi;
        auto shape = std::make_unique<btHeightfieldTerrainShape>(d.columns, d.rows, heights.data(), minH,
                                                                 maxH, 1, false);
        shape->setLocalScaling(btVector3(d.cellSize * scale.x, scale.y, d.cellSize * scale.z));
        // Bullet centres a heightfield on its bounds; the grid here starts at the origin.
        offset += scale * glm::vec3((d.columns - 1) * d.cellSize * 0.5f, (minH + maxH) * 0.5f,
                                    (d.rows - 1) * d.cellSize * 0.5f);
        return shape;
    }
    }
    return nullptr;
}

glm::vec3 rotate(const btTransform& t, glm::vec3 v) {
    return toGlm(t.getBasis() * toBt(v));
}

} // namespace

// ---- registration ---------------------------------------------------------------------------

ColliderProxy& World::addCollider(Collider& c) {
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &c;
    p->ref = &c;
    p->serial = nextSerial++;
    ColliderProxy& ref = *p;
    colliders.push_back(std::move(p));
    watched.push_back(&ref);
    return ref;
}

void World::removeCollider(ColliderProxy& p, bool raiseExits) {
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;
    for (const InsidePair& pair : inside)
        if ((pair.key.first == p.serial || pair.key.second == p.serial) && pair.announced && raiseExits)
            exits.emplace_back(pair.trigger, pair.other);
    std::erase_if(inside,
                  [&](const InsidePair& x) { return x.key.first == p.serial || x.key.second == p.serial; });
    std::erase_if(touching,
                  [&](const TouchPair& x) { return x.key.first == p.serial || x.key.second == p.serial; });

    detachFromBody(p);
    if (p.objectInWorld) dynamics.removeCollisionObject(p.object.get());
    std::erase(p.restingIn < 0 ? watched : resting[static_cast<std::size_t>(p.restingIn)], &p);
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](auto& u) { return u.get() == &p; });
    colliders.erase(it);

    for (auto& [trigger, other] : exits)
        raiseExit(trigger, other);
}

BodyProxy& World::addBody(Rigidbody& b) {
    auto p = std::make_unique<BodyProxy>();
    p->rb = &b;
    p->ref = &b;
    p->serial = nextSerial++;
    BodyProxy& ref = *p;
    bodies.push_back(std::move(p));
    structureDirty = true;
    return ref;
}

void World::removeBody(BodyProxy& p) {
    // Participants holding constraints on the Bullet body let go before it is deleted.
    for (StepParticipant* s : participants)
        s->bodyRemoved(*p.rb);
    for (JointProxy* j : std::vector<JointProxy*>(p.joints))
        destroyConstraint(*j);
    removeBodyFromWorld(p);
    // Its colliders fall to another body or become static at the next sync.
    for (auto& c : colliders)
        if (c->body == &p) {
            c->body = nullptr;
            c->inCompound = false;
            c->childIndex = -1;
            c->structureDirty = true;
        }
    structureDirty = true;
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& u) { return u.get() == &p; });
    bodies.erase(it);
}

JointProxy& World::addJoint(ConfigurableJoint& j) {
    auto p = std::make_unique<JointProxy>();
    p->joint = &j;
    p->serial = nextSerial++;
    JointProxy& ref = *p;
    joints.push_back(std::move(p));
    return ref;
}

void World::removeJoint(JointProxy& p) {
    destroyConstraint(p);
    auto it = std::find_if(joints.begin(), joints.end(), [&](auto& u) { return u.get() == &p; });
    joints.erase(it);
}

// ---- colliders --------------------------------------------------------------------------------

void World::resolveOwner(ColliderProxy& p) {
    const Collider& c = *p.collider;
    BodyProxy* owner = nullptr;
    for (const SceneObject* o = &c.object(); o && !owner; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->m_proxy) {
                owner = rb->m_proxy;
                break;
            }
    const bool trigger = c.isTrigger;
    bool wantCompound = owner && !trigger;
    if (wantCompound && c.staticOnly()) {
        reportOnce(p.reportedError, "under a body",
                   c.classInfo().name + " on '" + c.object().path() + "' is under the Rigidbody on '" +
                       owner->rb->object().path() +
                       "': ground is always static, so it stays where it is put");
        wantCompound = false;
    }

    if (p.inCompound && (p.body != owner || !wantCompound)) detachFromBody(p);
    if (p.object && (wantCompound || p.trigger != trigger)) {
        if (p.objectInWorld) dynamics.removeCollisionObject(p.object.get());
        p.objectInWorld = false;
        p.object.reset();
    }
    p.trigger = trigger;
    p.body = owner;
    if (wantCompound && !p.inCompound) {
        auto& kids = owner->children;
        kids.insert(std::upper_bound(
                        kids.begin(), kids.end(), &p,
                        [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; }),
                    &p);
        p.inCompound = true;
    }
    if (p.inCompound) {
        recordLinks(c.object(), &owner->rb->object(), p.links);
        const Pose bodyScale{glm::vec3(0.0f), glm::quat(1, 0, 0, 0), owner->objectScale};
        p.pose = bodyScale * composeLinks(p.links);
        owner->compoundDirty = true;
    } else {
        recordLinks(c.object(), nullptr, p.links);
        p.pose = composeLinks(p.links);
    }
    p.structureDirty = false;
    p.shapeStale = true; // the scale it was built at belongs to the old frame
}

void World::detachFromBody(ColliderProxy& p) {
    if (!p.inCompound) return;
    BodyProxy& b = *p.body;
    std::erase(b.children, &p);
    p.body = nullptr;
    p.inCompound = false;
    p.childIndex = -1;
    // At once, not at the next sync: the compound must not keep pointing at a shape that dies.
    rebuildCompound(b);
}

bool World::updateColliderShape(ColliderProxy& p) {
    const Collider& c = *p.collider;
    ShapeDesc d;
    std::string error;
    const bool ok = c.describe(d, error);
    const glm::vec3 scale = absScale(p.pose.scale);
    if (!p.shapeStale && d == p.desc && scale == p.scale && ok == p.shapeValid) return false;
    p.shapeStale = false;
    p.desc = d;
    p.scale = scale;
    std::unique_ptr<btCollisionShape> shape;
    if (ok) shape = buildShape(d, scale, p.heights, p.shapeOffset, error);
    reportOnce(p.reportedError, shape ? std::string() : error,
               c.classInfo().name + " on '" + c.object().path() + "': " + error + "; it has no shape");
    // The old shape may still be referenced by a compound or a collision object: swap first.
    if (p.inCompound) {
        auto old = std::move(p.shape);
        p.shape = std::move(shape);
        p.shapeValid = p.shape != nullptr;
        rebuildCompound(*p.body);
    } else {
        if (p.objectInWorld) {
            dynamics.removeCollisionObject(p.object.get());
            p.objectInWorld = false;
        }
        p.shape = std::move(shape);
        p.shapeValid = p.shape != nullptr;
        placeOwnObject(p, true);
    }
    return true;
}

void World::placeOwnObject(ColliderProxy& p, bool moved) {
    if (!p.shapeValid) return;
    if (!p.object) {
        p.object = std::make_unique<btCollisionObject>();
        p.object->setUserPointer(&p);
        p.object->setUserIndex(static_cast<int>(OwnerKind::Collider));
        p.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (p.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        p.object->setFriction(0.8f);
    }
    p.object->setCollisionShape(p.shape.get());
    const btTransform t = toBt(p.pose.position + p.pose.rotation * p.shapeOffset, p.pose.rotation);
    p.object->setWorldTransform(t);
    p.object->setInterpolationWorldTransform(t);
    if (!p.objectInWorld) {
        dynamics.addCollisionObject(p.object.get(), p.trigger ? GroupTrigger : GroupStatic,
                                    p.trigger ? maskTrigger : maskStatic);
        p.objectInWorld = true;
    } else if (moved) {
        dynamics.updateSingleAabb(p.object.get());
        // Bodies resting on it or in it are woken: they may have to fall or leave.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* other = m->getBody0() == p.object.get()   ? m->getBody1()
                                             : m->getBody1() == p.object.get() ? m->getBody0()
                                                                               : nullptr;
            if (other) const_cast<btCollisionObject*>(other)->activate(true);
        }
    }
    // Resting static things sleep, so Bullet neither refreshes their bounds nor pairs them with
    // sleeping bodies; one that moved stays awake for the step, so it meets even a sleeping body.
    p.object->forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    p.awake = moved;
}

// ---- bodies -----------------------------------------------------------------------------------

btTransform World::bodyTransformFor(const BodyProxy& p, const Pose& objectPose) const {
    return toBt(objectPose.position + objectPose.rotation * p.com, objectPose.rotation);
}

void World::rebuildCompound(BodyProxy& p) {
    if (!p.compound) p.compound = std::make_unique<btCompoundShape>(false);
    while (p.compound->getNumChildShapes() > 0)
        p.compound->removeChildShapeByIndex(p.compound->getNumChildShapes() - 1);
    int index = 0;
    for (ColliderProxy* c : p.children) {
        if (!c->shapeValid) {
            c->childIndex = -1;
            continue;
        }
        c->childIndex = index++;
        const glm::vec3 origin = c->pose.position + c->pose.rotation * c->shapeOffset - p.com;
        p.compound->addChildShape(toBt(origin, c->pose.rotation), c->shape.get());
    }
    p.compound->recalculateLocalAabb();
    p.compoundDirty = false;
    p.massDirty = true;
    if (p.body && p.inWorld) dynamics.updateSingleAabb(p.body.get());
}

void World::applyMass(BodyProxy& p) {
    p.massDirty = false;
    if (!p.body) return;
    if (p.kinematic) {
        p.body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (p.compound->getNumChildShapes() > 0)
            p.compound->calculateLocalInertia(p.mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * p.mass); // a body without colliders: a 0.5 m ball
        p.body->setMassProps(p.mass, inertia);
    }
    p.body->updateInertiaTensor();
}

void World::ensureBodyInWorld(BodyProxy& p) {
    if (!p.body) {
        btRigidBody::btRigidBodyConstructionInfo info(p.mass, nullptr, p.compound.get());
        info.m_friction = 0.8f;
        p.body = std::make_unique<btRigidBody>(info);
        p.body->setUserPointer(&p);
        p.body->setUserIndex(static_cast<int>(OwnerKind::Body));
        const Pose w = worldPose(p.rb->object());
        const btTransform t = bodyTransformFor(p, w);
        p.body->setWorldTransform(t);
        p.body->setInterpolationWorldTransform(t);
        p.massDirty = true;
    }
    if (p.inWorld) return;
    if (p.kinematic) {
        p.body->setCollisionFlags(p.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        p.body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        p.body->setCollisionFlags(p.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        p.body->forceActivationState(ACTIVE_TAG);
    }
    applyMass(p);
    dynamics.addRigidBody(p.body.get(), p.kinematic ? GroupKinematic : GroupDynamic,
                          p.kinematic ? maskKinematic : maskDynamic);
    // addRigidBody sets the world's gravity on dynamic bodies; a body without gravity keeps none.
    if (!p.gravity) p.body->setGravity(btVector3(0, 0, 0));
    p.inWorld = true;
}

void World::removeBodyFromWorld(BodyProxy& p) {
    if (p.body && p.inWorld) dynamics.removeRigidBody(p.body.get());
    p.inWorld = false;
}

void World::recordBodyLinks(BodyProxy& p) {
    const SceneObject& o = p.rb->object();
    // A dynamic body's parent may move without moving it: only its own placement is watched.
    p.linksEnd = p.kinematic ? nullptr : o.parent();
    recordLinks(o, p.linksEnd, p.links);
}

void World::applyBodySettings(BodyProxy& p) {
    Rigidbody& rb = *p.rb;
    float mass = rb.mass;
    if (!(mass > 0) || !std::isfinite(mass)) {
        if (!(p.mass > 0)) p.mass = 1.0f;
        logError("Rigidbody on '" + rb.object().path() + "': mass must be a finite number above 0, got " +
                 std::to_string(rb.mass) + "; keeping " + std::to_string(p.mass));
        rb.mass = mass = p.mass;
    }
    // The object's scale is seen again whenever the body is placed by hand (see syncIn).
    const glm::vec3 scale = p.body ? p.objectScale : absScale(worldPose(rb.object()).scale);
    const glm::vec3 com = scale * rb.centerOfMass;
    if (!p.body) {
        p.mass = mass;
        p.kinematic = rb.isKinematic;
        p.gravity = rb.useGravity;
        p.com = com;
        p.objectScale = scale;
        if (!p.compound || p.compoundDirty) rebuildCompound(p);
        ensureBodyInWorld(p);
        p.body->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
        p.drag = rb.drag;
        p.angularDrag = rb.angularDrag;
        recordBodyLinks(p);
        return;
    }
    if (rb.isKinematic != p.kinematic) {
        // Either way the body starts from rest: a kinematic body has no velocity of its own, and
        // one given back to physics starts where it was left, still.
        removeBodyFromWorld(p);
        p.kinematic = rb.isKinematic;
        p.body->setLinearVelocity(btVector3(0, 0, 0));
        p.body->setAngularVelocity(btVector3(0, 0, 0));
        p.body->setInterpolationWorldTransform(p.body->getWorldTransform());
        p.body->clearForces();
        ensureBodyInWorld(p);
        recordBodyLinks(p);
        for (JointProxy* j : p.joints) {
            j->a->body->activate(true);
            if (j->b) j->b->body->activate(true);
        }
    }
    if (mass != p.mass) {
        p.mass = mass;
        p.massDirty = true;
    }
    if (rb.useGravity != p.gravity) {
        p.gravity = rb.useGravity;
        if (p.gravity)
            p.body->setFlags(p.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        else
            p.body->setFlags(p.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        p.body->setGravity(p.gravity && !p.kinematic ? dynamics.getGravity() : btVector3(0, 0, 0));
        p.body->activate(true);
    }
    if (rb.drag != p.drag || rb.angularDrag != p.angularDrag) {
        p.drag = rb.drag;
        p.angularDrag = rb.angularDrag;
        p.body->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    }
    if (com != p.com) {
        // The object stays put: the Bullet frame moves to the new centre, and its velocity becomes
        // that of the new centre. Joint frames follow in the joint sync.
        btTransform t = p.body->getWorldTransform();
        const glm::vec3 shift = rotate(t, com - p.com);
        t.setOrigin(t.getOrigin() + toBt(shift));
        p.body->setWorldTransform(t);
        p.body->setInterpolationWorldTransform(t);
        if (!p.kinematic)
            p.body->setLinearVelocity(p.body->getLinearVelocity() +
                                      p.body->getAngularVelocity().cross(toBt(shift)));
        p.body->activate(true);
        p.com = com;
        p.compoundDirty = true;
    }
    if (scale != p.objectScale) {
        p.objectScale = scale;
        for (ColliderProxy* c : p.children)
            c->structureDirty = true;
    }
}

void World::teleport(BodyProxy& p, const btTransform& to) {
    p.body->setWorldTransform(to);
    p.body->setInterpolationWorldTransform(to);
    if (!p.kinematic) {
        p.body->setLinearVelocity(btVector3(0, 0, 0));
        p.body->setAngularVelocity(btVector3(0, 0, 0));
    }
    p.body->activate(true);
    dynamics.updateSingleAabb(p.body.get());
    // Contacts remembered from the old place would warm-start the solver with the old pushes.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() == p.body.get() || m->getBody1() == p.body.get()) m->clearManifold();
    }
    // A body held to the world by a joint is held where it now is.
    for (JointProxy* j : p.joints)
        if (!j->b) j->dirty = true;
}

void World::carryAlong(const std::vector<BodyProxy*>& moved, const std::vector<btTransform>& before) {
    std::vector<BodyProxy*> done(moved.begin(), moved.end());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const btTransform delta = moved[i]->body->getWorldTransform() * before[i].inverse();
        std::vector<BodyProxy*> frontier{moved[i]};
        while (!frontier.empty()) {
            BodyProxy* at = frontier.back();
            frontier.pop_back();
            for (JointProxy* j : at->joints) {
                if (!j->constraint) continue;
                BodyProxy* other = j->a == at ? j->b : j->a;
                // Kinematic bodies follow their objects, whatever is joined to them.
                if (!other || !other->body || other->kinematic ||
                    std::find(done.begin(), done.end(), other) != done.end())
                    continue;
                done.push_back(other);
                teleport(*other, delta * other->body->getWorldTransform());
                writeBack(*other);
                frontier.push_back(other);
            }
        }
    }
}

void World::writeBack(BodyProxy& p) {
    SceneObject& o = p.rb->object();
    const btTransform& t = p.body->getWorldTransform();
    const glm::quat q = toGlm(t.getRotation());
    setWorldPose(o, toGlm(t.getOrigin()) - q * p.com, q);
    recordBodyLinks(p);
}

// ---- joints -----------------------------------------------------------------------------------

namespace {

JointProxy::Settings settingsOf(const ConfigurableJoint& j) {
    JointProxy::Settings s;
    s.anchor = j.anchor;
    s.connectedAnchor = j.connectedAnchor;
    s.autoConfigure = j.autoConfigureConnectedAnchor;
    s.enableCollision = j.enableCollision;
    s.linear[0] = j.xMotion;
    s.linear[1] = j.yMotion;
    s.linear[2] = j.zMotion;
    s.angular[0] = j.angularXMotion;
    s.angular[1] = j.angularYMotion;
    s.angular[2] = j.angularZMotion;
    s.linearLimit = j.linearLimit;
    s.lowX = j.lowAngularXLimit;
    s.highX = j.highAngularXLimit;
    s.limitY = j.angularYLimit;
    s.limitZ = j.angularZLimit;
    return s;
}

Pose objectPoseOf(const BodyProxy& b) {
    const btTransform& t = b.body->getWorldTransform();
    const glm::quat q = toGlm(t.getRotation());
    return {toGlm(t.getOrigin()) - q * b.com, q, glm::vec3(1.0f)};
}

Pose inverse(const Pose& p) {
    const glm::quat inv = glm::inverse(p.rotation);
    return {inv * -p.position, inv, glm::vec3(1.0f)};
}

btTransform bulletFrame(const Pose& frame, glm::vec3 com) {
    return toBt(frame.position - com, frame.rotation);
}

} // namespace

void World::destroyConstraint(JointProxy& p) {
    if (p.constraint) dynamics.removeConstraint(p.constraint.get());
    p.constraint.reset();
    if (p.a) std::erase(p.a->joints, &p);
    if (p.b) std::erase(p.b->joints, &p);
    p.a = p.b = nullptr;
    p.dirty = true;
}

void World::buildJoint(JointProxy& p) {
    destroyConstraint(p);
    p.dirty = false;
    ConfigurableJoint& j = *p.joint;
    p.connected = j.connectedBody.handle();
    p.settings = settingsOf(j);

    const Rigidbody* own = j.object().getComponent<Rigidbody>();
    BodyProxy* a = own ? own->m_proxy : nullptr;
    if (!a || !a->body || !a->inWorld) {
        reportOnce(p.reportedError, "no body",
                   "ConfigurableJoint on '" + j.object().path() +
                       "' needs an enabled Rigidbody on its object");
        p.dirty = true; // tried again at every step until there is one
        return;
    }
    BodyProxy* b = nullptr;
    if (Rigidbody* other = j.connectedBody.get()) {
        b = other->m_proxy;
        if (b == a) {
            reportOnce(p.reportedError, "self",
                       "ConfigurableJoint on '" + j.object().path() + "' cannot connect its body to itself");
            return;
        }
        // A connected body that is disabled (or not yet in the world) holds nothing for now.
        if (!b || !b->body || !b->inWorld) {
            p.dirty = true;
            return;
        }
    }
    if (!(j.lowAngularXLimit > -90.0f && j.highAngularXLimit < 90.0f &&
          j.lowAngularXLimit <= j.highAngularXLimit)) {
        reportOnce(p.reportedError, "pitch",
                   "ConfigurableJoint on '" + j.object().path() +
                       "': the pitch limits must lie within (-90, 90) degrees, low <= high; clamped");
    } else {
        p.reportedError.clear();
    }
    const float lowX = std::clamp(j.lowAngularXLimit, -89.0f, 89.0f);
    const float highX = std::clamp(j.highAngularXLimit, lowX, 89.0f);

    const Pose objA = objectPoseOf(*a);
    p.frameA = {a->objectScale * j.anchor, glm::quat(1, 0, 0, 0), glm::vec3(1.0f)};
    const Pose anchorWorld = objA * p.frameA;
    if (b) {
        const Pose objB = objectPoseOf(*b);
        if (j.autoConfigureConnectedAnchor) {
            p.frameB = inverse(objB) * anchorWorld;
            j.connectedAnchor = p.frameB.position / b->objectScale;
        } else {
            p.frameB = {b->objectScale * j.connectedAnchor, glm::inverse(objB.rotation) * objA.rotation,
                        glm::vec3(1.0f)};
        }
    } else if (j.autoConfigureConnectedAnchor) {
        p.frameB = anchorWorld;
        j.connectedAnchor = anchorWorld.position;
    } else {
        p.frameB = {j.connectedAnchor, objA.rotation, glm::vec3(1.0f)};
    }
    p.settings.connectedAnchor = j.connectedAnchor;
    p.comA = a->com;
    p.comB = b ? b->com : glm::vec3(0.0f);

    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    // Yaw first: the middle angle of the rotation order is limited to +-90 degrees, and yaw is the
    // one that must turn freely.
    p.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *a->body, bodyB, bulletFrame(p.frameA, p.comA), bulletFrame(p.frameB, p.comB), RO_YXZ);
    btGeneric6DofSpring2Constraint& c = *p.constraint;
    const JointMotion linear[3] = {j.xMotion, j.yMotion, j.zMotion};
    for (int i = 0; i < 3; ++i) {
        // A stiff correction of the linear error keeps a coupling from opening under load.
        c.setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, i);
        c.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, i);
        const float l = std::max(0.0f, j.linearLimit);
        switch (linear[i]) {
        case JointMotion::Locked:
            c.setLimit(i, 0, 0);
            break;
        case JointMotion::Limited:
            c.setLimit(i, -l, l);
            break;
        case JointMotion::Free:
            c.setLimit(i, 1, -1);
            break;
        }
    }
    auto angular = [&](int axis, JointMotion m, float lo, float hi) {
        switch (m) {
        case JointMotion::Locked:
            c.setLimit(3 + axis, 0, 0);
            break;
        case JointMotion::Limited:
            c.setLimit(3 + axis, glm::radians(lo), glm::radians(hi));
            break;
        case JointMotion::Free:
            c.setLimit(3 + axis, 1, -1);
            break;
        }
    };
    angular(0, j.angularXMotion, lowX, highX);
    const float y = std::clamp(std::abs(j.angularYLimit), 0.0f, 180.0f);
    const float z = std::clamp(std::abs(j.angularZLimit), 0.0f, 180.0f);
    angular(1, j.angularYMotion, -y, y);
    angular(2, j.angularZMotion, -z, z);
    dynamics.addConstraint(&c, !j.enableCollision);
    p.a = a;
    p.b = b;
    a->joints.push_back(&p);
    if (b) b->joints.push_back(&p);
    a->body->activate(true);
    if (b) b->body->activate(true);
}

// ---- the sync ---------------------------------------------------------------------------------

bool World::syncCollider(ColliderProxy& p) {
    if (p.structureDirty || p.trigger != p.collider->isTrigger) {
        p.stillChecks = 0;
        resolveOwner(p);
        updateColliderShape(p);
        if (!p.inCompound) placeOwnObject(p, true);
        return false;
    }
    const SceneObject* stop = p.inCompound ? &p.body->rb->object() : nullptr;
    const bool placed = linksUnchanged(p.links, stop);
    if (!placed) {
        // Moved, or re-parented: a new chain of ancestors may mean a new owner.
        bool sameChain = true;
        std::size_t i = 0;
        for (const SceneObject* o = &p.collider->object(); o && o != stop; o = o->parent(), ++i)
            if (i >= p.links.size() || p.links[i].object != o) {
                sameChain = false;
                break;
            }
        if (!sameChain || i != p.links.size() ||
            (p.inCompound && !p.collider->object().isChildOf(p.body->rb->object()))) {
            p.stillChecks = 0;
            resolveOwner(p);
            updateColliderShape(p);
            if (!p.inCompound) placeOwnObject(p, true);
            return false;
        }
        recordLinks(p.collider->object(), stop, p.links);
        if (p.inCompound) {
            const Pose bodyScale{glm::vec3(0.0f), glm::quat(1, 0, 0, 0), p.body->objectScale};
            p.pose = bodyScale * composeLinks(p.links);
        } else {
            p.pose = composeLinks(p.links);
        }
    }
    const bool reshaped = updateColliderShape(p);
    const bool still = placed && !reshaped && !p.awake;
    p.stillChecks = still ? p.stillChecks + 1 : 0;
    if (p.inCompound) {
        if (!placed) p.body->compoundDirty = true;
    } else if (!placed) {
        placeOwnObject(p, true);
    } else if (p.awake && p.object) {
        p.object->forceActivationState(ISLAND_SLEEPING);
        p.awake = false;
    }
    return still;
}

void World::syncIn() {
    const bool bodiesChanged = structureDirty;
    if (structureDirty) {
        structureDirty = false;
        for (auto& c : colliders)
            c->structureDirty = true;
    }

    // Bodies first: the colliders riding on them and the joints read their placements.
    movedBodies.clear();
    movedFrom.clear();
    for (auto& up : bodies) {
        BodyProxy& p = *up;
        const bool isNew = !p.body;
        applyBodySettings(p);
        if (isNew || linksUnchanged(p.links, p.linksEnd)) continue;
        const SceneObject& o = p.rb->object();
        const Pose w = worldPose(o);
        if (absScale(w.scale) != p.objectScale) {
            p.objectScale = absScale(w.scale);
            for (ColliderProxy* c : p.children)
                c->structureDirty = true;
        }
        const btTransform t = bodyTransformFor(p, w);
        const btTransform was = p.body->getWorldTransform();
        const float jump = (t.getOrigin() - was.getOrigin()).length();
        if (p.kinematic && jump < 2.0f) {
            // A kinematic body moved by the scene: Bullet derives its velocity from the move, so
            // it pushes what it meets. A jump of 2 m or more in one step is a teleport.
            p.body->setWorldTransform(t);
            dynamics.updateSingleAabb(p.body.get());
        } else if (p.kinematic || jump > 1e-4f ||
                   t.getRotation().angleShortestPath(was.getRotation()) > 1e-4f) {
            teleport(p, t);
            if (!p.kinematic) {
                movedBodies.push_back(&p);
                movedFrom.push_back(was);
            }
        }
        // Otherwise only the parent changed, with the world placement kept: nothing moves.
        recordBodyLinks(p);
    }
    if (!movedBodies.empty()) carryAlong(movedBodies, movedFrom);

    // Hundreds of static colliders are still nearly always, and looking at one costs a few cache
    // misses: one that has been still for kRestAfter checks rests, and is looked at in one step
    // out of kRestingStride only (its turn given by its serial). Once it is seen to change it is
    // watched every step again, so a move by hand of a long-still collider shows up to
    // kRestingStride - 1 steps late.
    ++stepCount;
    if (bodiesChanged) {
        for (auto& bucket : resting) {
            for (ColliderProxy* c : bucket) {
                c->restingIn = -1;
                c->stillChecks = 0;
                watched.push_back(c);
            }
            bucket.clear();
        }
        std::sort(watched.begin(), watched.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    }
    auto& due = resting[stepCount % kRestingStride];
    std::erase_if(due, [&](ColliderProxy* c) {
        if (syncCollider(*c)) return false;
        c->restingIn = -1;
        watched.push_back(c);
        return true;
    });
    std::erase_if(watched, [&](ColliderProxy* c) {
        if (!syncCollider(*c) || c->stillChecks < kRestAfter) return false;
        c->restingIn = static_cast<int>(c->serial % kRestingStride);
        resting[static_cast<std::size_t>(c->restingIn)].push_back(c);
        return true;
    });

    for (auto& up : bodies) {
        BodyProxy& p = *up;
        if (p.compoundDirty) rebuildCompound(p);
        if (p.massDirty) applyMass(p);
        if (p.pendingVelocity && !p.kinematic) p.body->setLinearVelocity(toBt(*p.pendingVelocity));
        if (p.pendingAngularVelocity && !p.kinematic)
            p.body->setAngularVelocity(toBt(*p.pendingAngularVelocity));
        p.pendingVelocity.reset();
        p.pendingAngularVelocity.reset();
        if (!p.kinematic) {
            const btVector3 f = toBt(p.pendingForce), t = toBt(p.pendingTorque);
            const btVector3 i = toBt(p.pendingImpulse), ai = toBt(p.pendingAngularImpulse);
            if (!f.isZero() || !t.isZero() || !i.isZero() || !ai.isZero()) {
                p.body->applyCentralForce(f);
                p.body->applyTorque(t);
                p.body->applyCentralImpulse(i);
                p.body->applyTorqueImpulse(ai);
                p.body->activate(true);
            }
        }
        p.pendingForce = p.pendingTorque = p.pendingImpulse = p.pendingAngularImpulse = glm::vec3(0.0f);
    }

    for (auto& up : joints) {
        JointProxy& p = *up;
        const ConfigurableJoint& j = *p.joint;
        bool rebuild = p.dirty || j.connectedBody.handle() != p.connected ||
                       (p.constraint && (p.b == nullptr) != (j.connectedBody.get() == nullptr)) ||
                       !(settingsOf(j) == p.settings);
        if (!rebuild && p.constraint && bodiesChanged) {
            const Rigidbody* own = j.object().getComponent<Rigidbody>();
            rebuild = !own || own->m_proxy != p.a;
        }
        if (rebuild) {
            buildJoint(p);
        } else if (p.constraint && (p.a->com != p.comA || (p.b && p.b->com != p.comB))) {
            p.comA = p.a->com;
            p.comB = p.b ? p.b->com : glm::vec3(0.0f);
            p.constraint->setFrames(bulletFrame(p.frameA, p.comA), bulletFrame(p.frameB, p.comB));
        }
    }
}

void World::syncOut() {
    for (auto& up : bodies) {
        BodyProxy& p = *up;
        if (p.body && p.inWorld && !p.kinematic && p.body->isActive()) writeBack(p);
    }
}

} // namespace host::physics_detail
