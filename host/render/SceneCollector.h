#pragma once
// Turns the running scenes into a SceneFrame: the active camera, every enabled MeshRenderer
// with its material, the light, and the particles of the particle systems.
//
// Smooth motion: bodies move in physics steps of 0.02 s while frames come at any rate, so the
// collector keeps the last two stepped poses of every object that carries a Rigidbody and draws
// it between them, (time - fixedTime) / fixedDeltaTime of the way (one step behind the physics,
// never ahead of it). Anything parented under such an object (wheels, bodies, cargo) moves with
// the drawn pose.
#include "host/core/Handle.h"
#include "host/render/FrameData.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

class Engine;
class MapView;
class ParticleSystem;
class Renderer;
class SceneObject;

/// A unit primitive for a MeshRenderer's mesh name; false for a name that is not a primitive.
bool shapeForMesh(const std::string& mesh, Shape& shape);

class SceneCollector {
public:
    /// After each physics step: records the stepped poses.
    void recordStep(Engine& engine);
    /// Fills `out` for a window of `aspect` (width / height). `shadows` from the quality level.
    void collect(Engine& engine, Renderer& renderer, float aspect, bool shadows, SceneFrame& out);
    /// The view of a map element `aspect` wide (width / height), from its rig as last collected.
    CameraView mapView(const MapView& map, float aspect) const;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1.0f};
    };
    struct Tracked {
        Ref<SceneObject> object;
        Pose previous, current;
    };
    struct Particle {
        glm::vec3 position, velocity;
        float age;
    };
    struct Emitter {
        Ref<ParticleSystem> system;
        std::vector<Particle> particles;
        float toEmit = 0;       ///< fractional particles carried to the next frame
        std::uint32_t seed = 1; ///< per-emitter random stream, so runs repeat exactly
    };

    glm::mat4 drawnMatrix(const SceneObject& object, float alpha) const;
    void collectParticles(Engine& engine, float dt, SceneFrame& out);

    std::unordered_map<const SceneObject*, Tracked> m_tracked;
    std::unordered_map<const ParticleSystem*, Emitter> m_emitters;
    double m_lastParticleTime = -1;
    float m_alpha = 1;                              ///< blend between stepped poses in the last collect
    std::unordered_set<std::string> m_warnedMeshes; ///< mesh names already reported
};

} // namespace host
