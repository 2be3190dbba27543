/*
 * Gathers what one frame shows: a camera view, a light, mesh items and particle billboards. After
 * each physics step, recordStep shifts the pose history of active objects with an enabled
 * Rigidbody. Each frame, collect turns the clock into a blend factor and puts the camera, light
 * and meshes through drawnMatrix, which blends those poses, before it advances the particles. The
 * blend factor is stored for mapView, so mapView belongs after collect in the same frame. Tracked
 * poses and emitters are keyed by address, with a handle beside each key to tell a living object
 * from a new one at a reused address.
 */
#include "host/render/SceneCollector.h"

#include "host/anim/Camera.h"
#include "host/anim/MeshRenderer.h"
#include "host/anim/ParticleSystem.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/render/Light.h"
#include "host/render/MapView.h"
#include "host/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>

namespace host {

namespace {

// At this count a system stops emitting until older particles expire.
constexpr std::size_t maxParticlesPerSystem = 2000;

bool isPhysicsBody(const SceneObject& o) {
    // Named rather than included: the renderer must not depend on the physics module.
    for (const auto& c : o.components())
        if (c->classInfo().name == "Rigidbody" && c->enabled()) return true;
    return false;
}

// Applies scale first, then rotation, then translation, so the scale acts along the object's own
// axes.
glm::mat4 compose(const glm::vec3& p, const glm::quat& r, const glm::vec3& s) {
    return glm::translate(glm::mat4(1), p) * glm::mat4_cast(r) * glm::scale(glm::mat4(1), s);
}

// An xorshift step. A zero state would stay zero forever, while a nonzero one never reaches zero,
// so seeds must be nonzero.
std::uint32_t nextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Keeps the low 24 bits and divides by 2^24. A float holds 24 bits exactly, so the result lies in
// 0 up to but not including 1.
float unit(std::uint32_t& state) {
    return static_cast<float>(nextRandom(state) & 0xFFFFFF) / 16777216.0f;
}

// Lists parents before children. An inactive object ends the descent, so its whole subtree is left
// out.
void walk(SceneObject& o, std::vector<SceneObject*>& out) {
    if (!o.activeInHierarchy()) return;
    out.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        walk(*o.child(i), out);
}

} // namespace

// Leaves shape untouched when it returns false, so the caller must choose its own fallback, as
// collect does.
bool shapeForMesh(const std::string& mesh, Shape& shape) {
    if (mesh == "box")
        shape = Shape::Box;
    else if (mesh == "cylinder" || mesh == "capsule")
        shape = Shape::Cylinder;
    else if (mesh == "plane" || mesh == "quad")
        shape = Shape::Plane;
    else if (mesh == "sphere")
        shape = Shape::Sphere;
    else
        return false;
    return true;
}

// Rebuilds the table from scratch, so objects that were removed, deactivated or lost their enabled
// Rigidbody drop out and are then drawn at their actual pose.
void SceneCollector::recordStep(Engine& engine) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : engine.roots())
        walk(*root, objects);
    std::unordered_map<const SceneObject*, Tracked> next;
    for (SceneObject* o : objects) {
        if (!isPhysicsBody(*o)) continue;
        const Transform& t = o->transform();
        Pose now{t.position(), t.rotation(), t.lossyScale()};
        auto it = m_tracked.find(o);
        // A new body (or a reused address) starts with no motion to blend.
        if (it != m_tracked.end() && it->second.object.get() == o)
            next[o] = {o, it->second.current, now};
        else
            next[o] = {o, now, now};
    }
    // Replaced only after the loop, which still reads the old table for each body's previous pose.
    m_tracked = std::move(next);
}

// Looks for the nearest tracked object from this one upwards and carries the object along with its
// blended pose. Without one, the actual world matrix is used.
glm::mat4 SceneCollector::drawnMatrix(const SceneObject& object, float alpha) const {
    const glm::mat4 actual = object.transform().worldMatrix();
    if (m_tracked.empty()) return actual;
    for (const SceneObject* a = &object; a; a = a->parent()) {
        auto it = m_tracked.find(a);
        if (it == m_tracked.end() || it->second.object.get() != a) continue;
        const Tracked& t = it->second;
        const glm::mat4 drawn = compose(glm::mix(t.previous.position, t.current.position, alpha),
                                        glm::slerp(t.previous.rotation, t.current.rotation, alpha),
                                        glm::mix(t.previous.scale, t.current.scale, alpha));
        if (a == &object) return drawn;
        // Takes the object's offset from the ancestor's actual pose and reapplies it to the drawn
        // one. Unrotated, with the ancestor stepped from x 9 to 10 and alpha 0.5, it is drawn at
        // 9.5, and a child at 12 lands at 9.5 + (12 - 10) = 11.5.
        return drawn * glm::inverse(a->transform().worldMatrix()) * actual;
    }
    return actual;
}

void SceneCollector::collect(Engine& engine, Renderer& renderer, float aspect, bool shadows,
                             SceneFrame& out) {
    out.cameras.clear();
    out.items.clear();
    out.billboards.clear();
    const Time& time = engine.time();
    // With time 1.03, fixedTime 1.02 and a step of 0.02 this gives 0.5. The clamp prevents
    // extrapolation past the two recorded poses, and a zero step length shows the latest pose.
    const float alpha =
        time.fixedDeltaTime > 0
            ? std::clamp(static_cast<float>((time.time - time.fixedTime) / time.fixedDeltaTime), 0.0f, 1.0f)
            : 1.0f;
    m_alpha = alpha;

    // The main view: the deepest rendering camera that is not a map's.
    std::unordered_set<const SceneObject*> rigs;
    for (MapView* map : engine.findComponents<MapView>())
        if (map->rig) rigs.insert(map->rig.get());
    Camera* cam = nullptr;
    // Each match overwrites the one before, so the last suitable camera in the list wins. If there
    // is none, out.cameras stays empty.
    for (Camera* c : Camera::allCameras(engine))
        if (!rigs.count(&c->object())) cam = c;
    if (cam) {
        CameraView v;
        const glm::mat4 m = drawnMatrix(cam->object(), alpha);
        // Column 3 of the matrix is the position and column 2 the local z axis, which is the
        // viewing direction. Normalizing removes any scale from the axes.
        v.position = glm::vec3(m[3]);
        v.forward = glm::normalize(glm::vec3(m[2]));
        const glm::vec3 up = glm::normalize(glm::vec3(m[1]));
        v.view = glm::lookAt(v.position, v.position + v.forward, up);
        const float nearPlane = std::max(0.01f, cam->nearClipPlane);
        // Keeps the depth range from collapsing: near 0 and far 0 become 0.01 and 0.02.
        const float farPlane = std::max(nearPlane * 2, cam->farClipPlane);
        v.projection = glm::perspective(glm::radians(std::clamp(cam->fieldOfView, 1.0f, 179.0f)), aspect,
                                        nearPlane, farPlane);
        v.background = cam->backgroundColor;
        out.cameras.push_back(v);
    }

    // The defaults stand when no light is active. Otherwise the first active one is taken and the
    // loop stops.
    out.light = LightSetup{};
    for (Light* l : engine.findComponents<Light>()) {
        if (!l->isActiveAndEnabled()) continue;
        out.light.direction = glm::normalize(glm::vec3(drawnMatrix(l->object(), alpha)[2]));
        out.light.color = l->color;
        out.light.intensity = l->intensity;
        out.light.ambient = l->ambientColor;
        out.light.shadows = l->shadows;
        break;
    }
    out.light.shadows = out.light.shadows && shadows;

    for (MeshRenderer* r : engine.findComponents<MeshRenderer>()) {
        if (!r->enabled()) continue;
        DrawItem item;
        if (!shapeForMesh(r->mesh, item.shape)) {
            // Mesh files are not drawn yet: a box keeps the object visible where it is.
            if (m_warnedMeshes.insert(r->mesh).second)
                logWarning("mesh \"" + r->mesh + "\" (on " + r->object().path() +
                           ") is not a primitive; drawn as a box");
            item.shape = Shape::Box;
        }
        item.model = drawnMatrix(r->object(), alpha);
        item.castShadows = r->castShadows;
        if (const Material* m = r->sharedMaterial()) {
            item.color = m->color;
            item.texture = renderer.texture(m->mainTexture);
            item.textureOffset = m->mainTextureOffset;
            item.textureScale = m->mainTextureScale;
            item.unlit = m->hasFloat("_Unlit") && m->getFloat("_Unlit") > 0;
        }
        out.items.push_back(item);
    }

    // The initial -1 marks the first call, which gets a zero step instead of the whole elapsed
    // time. Below, a clock that ran backwards is also clamped to zero.
    const float dt = m_lastParticleTime < 0 ? 0.0f : static_cast<float>(time.time - m_lastParticleTime);
    m_lastParticleTime = time.time;
    collectParticles(engine, std::max(0.0f, dt), out);
}

// Reuses the blend factor of the last collect, so the map agrees with the main view. Without a rig
// it looks along +z from the origin.
CameraView SceneCollector::mapView(const MapView& map, float aspect) const {
    CameraView v;
    const SceneObject* rig = map.rig.get();
    const glm::mat4 m = rig ? drawnMatrix(*rig, m_alpha) : glm::mat4(1.0f);
    v.position = glm::vec3(m[3]);
    v.forward = glm::normalize(glm::vec3(m[2]));
    v.view = glm::lookAt(v.position, v.position + v.forward, glm::normalize(glm::vec3(m[1])));
    // viewSize is the full width: 200 at aspect 2 gives half extents of 100 and 50.
    const float halfWidth = std::max(1.0f, map.viewSize) * 0.5f,
                halfHeight = halfWidth / std::max(0.01f, aspect);
    v.projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.1f, 1000.0f);
    v.background = map.backgroundColor;
    return v;
}

// Moves each living system's emitter into a new table, so state for systems that are gone is
// discarded at the end. Ageing comes before emission, so new particles are shown at the origin
// with age 0.
void SceneCollector::collectParticles(Engine& engine, float dt, SceneFrame& out) {
    std::unordered_map<const ParticleSystem*, Emitter> live;
    for (ParticleSystem* ps : engine.findComponents<ParticleSystem>()) {
        auto it = m_emitters.find(ps);
        Emitter e =
            (it != m_emitters.end() && it->second.system.get() == ps) ? std::move(it->second) : Emitter{};
        if (!e.system) {
            e.system = ps;
            // Depends only on how many systems were handled before this one. For the first, the
            // two constants differ in one bit and the seed is 8.
            e.seed = 0x9E3779B9u ^ static_cast<std::uint32_t>(live.size() + 1) * 2654435761u;
        }
        const float step = dt * std::max(0.0f, ps->simulationSpeed);
        for (Particle& p : e.particles) {
            p.age += step;
            p.position += p.velocity * step;
        }
        std::erase_if(e.particles, [&](const Particle& p) { return p.age >= ps->startLifetime; });
        if (ps->isActiveAndEnabled() && ps->isEmitting()) {
            // At 50 per second and a step of 0.016 this adds 0.8: nothing appears in the first
            // frame, then 1.6 emits one particle and carries 0.6.
            e.toEmit += ps->emissionRate * step;
            const glm::mat4 m = ps->object().transform().worldMatrix();
            const glm::vec3 origin(m[3]);
            const glm::vec3 forward = glm::normalize(glm::vec3(m[2]));
            const glm::vec3 right = glm::normalize(glm::vec3(m[0])), up = glm::normalize(glm::vec3(m[1]));
            while (e.toEmit >= 1 && e.particles.size() < maxParticlesPerSystem) {
                e.toEmit -= 1;
                // A 25-degree cone around the emitter's forward axis.
                const float a = unit(e.seed) * 6.2831853f, r = unit(e.seed) * 0.45f;
                // The sideways offset stays below 0.45 of the forward length, an angle of about 24
                // degrees. Normalizing gives every particle the same start speed.
                const glm::vec3 dir = glm::normalize(forward + (right * std::cos(a) + up * std::sin(a)) * r);
                e.particles.push_back({origin, dir * ps->startSpeed, 0});
            }
            // When the cap ended the loop, the backlog would otherwise keep growing and burst out
            // once room appears.
            e.toEmit = std::min(e.toEmit, 1.0f);
        }
        if (ps->isActiveAndEnabled())
            for (const Particle& p : e.particles) {
                Color c = ps->startColor;
                // Fades linearly with age: 1 second into a 4 second lifetime leaves 0.75 of the
                // start alpha. The floor avoids dividing by zero.
                c.a *= 1 - p.age / std::max(1e-3f, ps->startLifetime);
                out.billboards.push_back({p.position, ps->startSize, c});
            }
        live.emplace(ps, std::move(e));
    }
    m_emitters = std::move(live);
}

} // namespace host
