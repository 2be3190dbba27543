/*
 * Both lookups search the engine's cameras anew on each call, so changes to depth or enabled flags
 * count at once.
 */
#include "host/anim/Camera.h"

#include "host/core/Engine.h"

#include <algorithm>

namespace host {

std::vector<Camera*> Camera::allCameras(Engine& engine) {
    std::vector<Camera*> cameras = engine.findComponents<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::main(Engine& engine) {
    Camera* best = nullptr;
    // The strict comparison keeps the first of equal depths, though allCameras() puts that one
    // before its equals.
    for (Camera* c : engine.findComponents<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

} // namespace host
