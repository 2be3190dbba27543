/*
 * Keeps the enabled wheels in one list and sorts them into a wheel set per body, which the physics
 * world steps through this participant. Adding or removing a wheel or body only raises m_regroup;
 * the sorting waits for the next wheel query or physics step, so many changes cost one pass.
 */
#include "host/vehicle/VehicleSettings.h"

#include "host/core/SceneObject.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleWheel.h"
#include "host/vehicle/WheelSimulation.h"

#include <algorithm>

namespace host {

VehicleSettings::VehicleSettings(Engine& engine) : m_engine(engine) {
    PhysicsWorld::of(engine).addParticipant(*this);
}

VehicleSettings::~VehicleSettings() {
    // Wheels may outlive this module, so they are marked as no longer on its list.
    for (VehicleWheel* w : m_wheels)
        w->m_registered = false;
    if (!inWorld())
        for (auto& g : m_groups)
            g->forgetWorld();
}

VehicleSettings& VehicleSettings::of(Engine& engine) {
    if (auto* s = engine.module<VehicleSettings>()) return *s;
    return engine.addModule(std::make_unique<VehicleSettings>(engine));
}

void VehicleSettings::addWheel(VehicleWheel& w) {
    if (w.m_registered) return;
    w.m_registered = true;
    // The list holds a bare pointer, so a wheel must be removed before it is destroyed.
    m_wheels.push_back(&w);
    m_regroup = true;
}

void VehicleSettings::removeWheel(VehicleWheel& w) {
    if (!w.m_registered) return;
    w.m_registered = false;
    std::erase(m_wheels, &w);
    m_regroup = true;
}

void VehicleSettings::regroup() {
    m_regroup = false;
    std::vector<std::unique_ptr<WheelSet>> old = std::move(m_groups);
    m_groups.clear();
    for (VehicleWheel* w : m_wheels) {
        Rigidbody* body = nullptr;
        // Climbs from the wheel's own object to the nearest active, enabled body; a disabled one
        // is passed over.
        for (const SceneObject* o = &w->object(); o && !body; o = o->parent())
            if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) body = rb;
        w->m_body = body;
        // A wheel without a body is not simulated but stays listed, and is tried again at the next
        // regrouping.
        if (!body) continue;
        auto it =
            std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g->body() == body; });
        if (it == m_groups.end()) {
            // A body keeps its wheel set (and the tyres' place in the solver) across regroupings.
            auto kept =
                std::find_if(old.begin(), old.end(), [&](const auto& g) { return g && g->body() == body; });
            // Moving a set out leaves a null entry in old, hence the null test in the search. Sets
            // nobody claims are destroyed with old on return.
            m_groups.push_back(kept != old.end() ? std::move(*kept)
                                                 : std::make_unique<WheelSet>(
                                                       PhysicsWorld::of(m_engine).internals(), *body));
            it = m_groups.end() - 1;
            (*it)->wheels.clear();
        }
        (*it)->wheels.push_back(w);
    }
}

// The reference holds only until the next regrouping, which rebuilds the groups.
const std::vector<VehicleWheel*>& VehicleSettings::wheelsOf(const Rigidbody& body) {
    static const std::vector<VehicleWheel*> none;
    if (m_regroup) regroup();
    for (const auto& g : m_groups)
        if (g->body() == &body) return g->wheels;
    return none;
}

void VehicleSettings::physicsStep(float dt) {
    if (m_regroup) regroup();
    // A failed step asks for a regrouping later, since doing it here would change m_groups during
    // the loop.
    for (const auto& g : m_groups)
        if (!g->step(dt)) m_regroup = true;
}

void VehicleSettings::bodyRemoved(const Rigidbody& body) {
    // The set lets go at once, while its entry stays until the next regrouping.
    for (const auto& g : m_groups)
        if (g->body() == &body) g->release();
    m_regroup = true;
}

} // namespace host
