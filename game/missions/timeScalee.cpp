/*
 * Holds the slow-motion state for as long as a truck keeps reporting stay, and undoes it on exit.
 * Both handlers ignore colliders that lead to no truck, and both change the time scale even when
 * the camera is missing.
 */
#include "game/missions/timeScalee.h"

#include "game/garage/bodies.h"
#include "game/missions/TruckBodies.h"
#include "game/missions/lookat.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"

namespace {
constexpr float kSlowMotion = 0.5f;
}

void timeScalee::onTriggerStay(host::Collider& other) {
    bodies* truck = missions::truckBodies(other);
    if (!truck) return;
    lookat* camera = progress::require(actionCamera, *this, "actionCamera");
    if (camera) {
        // Aimed before it is switched on, so it does not start out on an earlier target.
        camera->target = &truck->object();
        camera->object().setActive(true);
    }
    engine().setTimeScale(kSlowMotion);
    if (camera) camera->setEnabled(true);
}

void timeScalee::onTriggerExit(host::Collider& other) {
    if (!missions::truckBodies(other)) return;
    lookat* camera = progress::require(actionCamera, *this, "actionCamera");
    if (camera) camera->object().setActive(false);
    engine().setTimeScale(1.0f);
    if (camera) camera->setEnabled(false);
}

void timeScalee::bind(host::ClassBinder<timeScalee>& b) {
    FIELD(b, actionCamera);
}
