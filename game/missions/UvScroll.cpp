/*
 * Shifts a texture each frame by an offset worked out from the clock. The renderer is looked up
 * once at start, and without it each update does nothing.
 */
#include "game/missions/UvScroll.h"

#include "game/progress/SceneRefs.h"
#include "host/anim/Material.h"
#include "host/anim/MeshRenderer.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

void UvScroll::start() {
    rend = object().getComponent<host::MeshRenderer>();
    if (!rend) host::logError(progress::describe(*this) + ": its object has no MeshRenderer to scroll");
}

void UvScroll::update() {
    host::MeshRenderer* renderer = rend.get();
    if (!renderer) return;
    host::Material* material = renderer->material();
    if (!material) return;
    const auto time = static_cast<float>(engine().time().time);
    // Computed from total time and not added up per frame, so frame rate does not affect it: at 3
    // s with speed 0.5 the offset is -1.5.
    material->setTextureOffset(host::Material::mainTextureProperty,
                               {-time * scrollSpeed_u, -time * scrollSpeed_v});
}

void UvScroll::bind(host::ClassBinder<UvScroll>& b) {
    FIELD(b, scrollSpeed_u);
    FIELD(b, scrollSpeed_v);
    FIELD(b, rend);
}
