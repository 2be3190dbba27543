// Trigger and collision events.
//
// After the Bullet step every contact manifold is read once. A manifold between a trigger volume
// and another collider counts as "inside" when one of its points has a negative distance (the
// broadphase pair alone only says the bounds overlap). A manifold between two solid colliders
// counts as "touching" when a point penetrates or the solver pushed on it (a resting contact may
// sit a hair apart). Compound bodies name the child collider of each point.
//
// The pairs found are sorted by the two colliders' registration serials, de-duplicated and
// diffed against the previous step's sorted lists: pairs only in the old list left, pairs only
// in the new one entered, pairs in both stayed. Events are raised from copies holding handles,
// so handlers may change anything; before each call the pair is looked up again, so a pair that
// a handler ended (by disabling a collider, which raises its exits at once) is not reported
// afterwards, and an exit is only ever raised for a pair whose enter was raised.
#include "host/core/SceneObject.h"
#include "host/physics/Collision.h"
#include "host/physics/PhysicsInternal.h"

#include <algorithm>

namespace host::physics_detail {

namespace {

enum class TriggerKind { Enter, Stay, Exit };

/// Calls `fn` on every enabled component of the collider's object and, when the collider belongs
/// to a body on another object, of the body's object. Handles are re-read between calls.
template <class Fn> void forEachReceiver(Collider& collider, Fn&& fn) {
    SceneObject* targets[2] = {&collider.object(), nullptr};
    if (Rigidbody* rb = collider.attachedRigidbody(); rb && &rb->object() != targets[0])
        targets[1] = &rb->object();
    const Ref<Collider> self(&collider);
    for (SceneObject* t : targets) {
        if (!t) continue;
        const Ref<SceneObject> target(t);
        for (std::size_t i = 0;; ++i) {
            SceneObject* o = target.get();
            if (!o || !self || i >= o->components().size()) break;
            Component* c = o->components()[i].get();
            if (c->isActiveAndEnabled()) fn(*c);
        }
    }
}

void raiseTrigger(TriggerKind kind, Collider& receiver, Collider& arg) {
    const Ref<Collider> argRef(&arg);
    forEachReceiver(receiver, [&](Component& c) {
        Collider* other = argRef.get();
        if (!other) return;
        switch (kind) {
        case TriggerKind::Enter:
            c.onTriggerEnter(*other);
            break;
        case TriggerKind::Stay:
            c.onTriggerStay(*other);
            break;
        case TriggerKind::Exit:
            c.onTriggerExit(*other);
            break;
        }
    });
}

template <class Pair>
typename std::vector<Pair>::iterator findPair(std::vector<Pair>& pairs, const PairKey& key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const Pair& p, const PairKey& k) { return p.key < k; });
    return it != pairs.end() && it->key == key ? it : pairs.end();
}

/// The velocity a collider's point had as the step began.
glm::vec3 velocityAt(const ColliderProxy* p, const btVector3& point) {
    const BodyProxy* b = p && p->inCompound ? p->body : nullptr;
    if (!b || !b->body) return glm::vec3(0.0f);
    return toGlm(b->linearBefore + b->angularBefore.cross(point - b->body->getCenterOfMassPosition()));
}

struct ContactEvent {
    Ref<Collider> a, b;
    std::string tagA, tagB;
    glm::vec3 point, normalOnB, velocityOfBRelativeToA;
};

Collision collisionFor(Collider& other, const std::string& tag, glm::vec3 point, glm::vec3 normal,
                       glm::vec3 relVel) {
    Collision c;
    c.collider = &other;
    c.object = &other.object();
    c.tag = tag;
    c.rigidbody = other.attachedRigidbody();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relVel;
    return c;
}

} // namespace

ColliderProxy* World::colliderAt(const btCollisionObject* o, int childIndex) const {
    void* owner = o->getUserPointer();
    if (!owner) return nullptr;
    if (o->getUserIndex() == static_cast<int>(OwnerKind::Collider)) return static_cast<ColliderProxy*>(owner);
    const auto* body = static_cast<const BodyProxy*>(owner);
    for (ColliderProxy* c : body->children)
        if (c->childIndex == childIndex) return c;
    return nullptr;
}

void World::raiseExit(const Ref<Collider>& trigger, const Ref<Collider>& other) {
    if (Collider* t = trigger.get())
        if (Collider* o = other.get()) raiseTrigger(TriggerKind::Exit, *t, *o);
    if (Collider* o = other.get())
        if (Collider* t = trigger.get()) raiseTrigger(TriggerKind::Exit, *o, *t);
}

void World::collectAndDispatch() {
    nowInside.clear();
    nowTouching.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        const bool t0 = isTriggerObject(o0);
        const bool t1 = isTriggerObject(o1);
        if (t0 && t1) continue;
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (t0 || t1) {
                if (pt.getDistance() >= 0) continue;
                ColliderProxy* trig = colliderAt(t0 ? o0 : o1, -1);
                ColliderProxy* other = t0 ? colliderAt(o1, pt.m_index1) : colliderAt(o0, pt.m_index0);
                if (!trig || !other || (trig->body && trig->body == other->body)) continue;
                nowInside.push_back({{trig->serial, other->serial}, trig->ref, other->ref, false});
            } else {
                if (pt.getDistance() >= 0 && pt.getAppliedImpulse() <= 0) continue;
                ColliderProxy* a = colliderAt(o0, pt.m_index0);
                ColliderProxy* b = colliderAt(o1, pt.m_index1);
                if (!a || !b) continue;
                glm::vec3 normal = toGlm(pt.m_normalWorldOnB); // from o1 towards o0
                if (b->serial < a->serial) {
                    std::swap(a, b);
                    normal = -normal;
                }
                nowTouching.push_back(
                    {{a->serial, b->serial}, a->ref, b->ref, toGlm(pt.getPositionWorldOnB()), normal});
            }
        }
    }
    auto byKey = [](const auto& x, const auto& y) { return x.key < y.key; };
    auto sameKey = [](const auto& x, const auto& y) { return x.key == y.key; };
    std::sort(nowInside.begin(), nowInside.end(), byKey);
    nowInside.erase(std::unique(nowInside.begin(), nowInside.end(), sameKey), nowInside.end());
    std::sort(nowTouching.begin(), nowTouching.end(), byKey);
    nowTouching.erase(std::unique(nowTouching.begin(), nowTouching.end(), sameKey), nowTouching.end());

    // Diff against the previous step.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exits;
    enters.clear();
    stays.clear();
    {
        auto prev = inside.begin();
        for (InsidePair& now : nowInside) {
            while (prev != inside.end() && prev->key < now.key) {
                if (prev->announced) exits.emplace_back(prev->trigger, prev->other);
                ++prev;
            }
            if (prev != inside.end() && prev->key == now.key) {
                now.announced = prev->announced;
                (now.announced ? stays : enters).push_back(now.key);
                ++prev;
            } else {
                enters.push_back(now.key);
            }
        }
        for (; prev != inside.end(); ++prev)
            if (prev->announced) exits.emplace_back(prev->trigger, prev->other);
    }
    std::vector<ContactEvent> contacts;
    {
        auto prev = touching.begin();
        for (const TouchPair& now : nowTouching) {
            while (prev != touching.end() && prev->key < now.key)
                ++prev;
            if (prev != touching.end() && prev->key == now.key) continue;
            Collider* a = now.a.get();
            Collider* b = now.b.get();
            if (!a || !b) continue;
            const btVector3 at = toBt(now.point);
            const glm::vec3 rel = velocityAt(proxyOf(*b), at) - velocityAt(proxyOf(*a), at);
            contacts.push_back(
                {now.a, now.b, a->object().tag(), b->object().tag(), now.point, now.normalOnB, rel});
        }
    }
    inside.swap(nowInside);
    touching.swap(nowTouching);

    for (auto& [trigger, other] : exits)
        raiseExit(trigger, other);
    for (const PairKey& key : enters) {
        auto it = findPair(inside, key);
        if (it == inside.end()) continue;
        it->announced = true;
        const Ref<Collider> trigger = it->trigger, other = it->other;
        if (Collider* t = trigger.get())
            if (Collider* o = other.get()) raiseTrigger(TriggerKind::Enter, *t, *o);
        if (findPair(inside, key) == inside.end()) continue;
        if (Collider* o = other.get())
            if (Collider* t = trigger.get()) raiseTrigger(TriggerKind::Enter, *o, *t);
    }
    for (const PairKey& key : stays) {
        auto it = findPair(inside, key);
        if (it == inside.end()) continue;
        const Ref<Collider> trigger = it->trigger, other = it->other;
        if (Collider* t = trigger.get())
            if (Collider* o = other.get()) raiseTrigger(TriggerKind::Stay, *t, *o);
        if (findPair(inside, key) == inside.end()) continue;
        if (Collider* o = other.get())
            if (Collider* t = trigger.get()) raiseTrigger(TriggerKind::Stay, *o, *t);
    }
    for (const ContactEvent& e : contacts) {
        if (Collider* a = e.a.get())
            if (Collider* b = e.b.get()) {
                const Collision forA =
                    collisionFor(*b, e.tagB, e.point, e.normalOnB, e.velocityOfBRelativeToA);
                forEachReceiver(*a, [&](Component& c) {
                    if (e.b) c.onCollisionEnter(forA);
                });
            }
        if (Collider* b = e.b.get())
            if (Collider* a = e.a.get()) {
                const Collision forB =
                    collisionFor(*a, e.tagA, e.point, -e.normalOnB, -e.velocityOfBRelativeToA);
                forEachReceiver(*b, [&](Component& c) {
                    if (e.a) c.onCollisionEnter(forB);
                });
            }
    }
}

// ---- accessors for the vehicle layer ----------------------------------------------------------

btRigidBody* bulletBody(const Rigidbody& rb) {
    const BodyProxy* p = World::proxyOf(rb);
    return p && p->inWorld ? p->body.get() : nullptr;
}

glm::vec3 comOffset(const Rigidbody& rb) {
    const BodyProxy* p = World::proxyOf(rb);
    return p ? p->com : glm::vec3(0.0f);
}

bool isTriggerObject(const btCollisionObject* o) {
    return o->getUserIndex() == static_cast<int>(OwnerKind::Collider) &&
           static_cast<const ColliderProxy*>(o->getUserPointer())->trigger;
}

void jointGroup(const Rigidbody& rb, std::vector<const btCollisionObject*>& out) {
    out.clear();
    const BodyProxy* start = World::proxyOf(rb);
    if (!start || !start->body) return;
    // A rig holds a handful of bodies: the output list doubles as the set of those seen.
    out.push_back(start->body.get());
    for (std::size_t next = 0; next < out.size(); ++next) {
        const auto* at = static_cast<const BodyProxy*>(out[next]->getUserPointer());
        for (const JointProxy* j : at->joints) {
            const BodyProxy* other = j->a == at ? j->b : j->a;
            if (other && other->body && std::find(out.begin(), out.end(), other->body.get()) == out.end())
                out.push_back(other->body.get());
        }
    }
}

} // namespace host::physics_detail
