/*
 * Binds one body's parts, wheel points, wheel models and flame for scene loading.
 */
#include "game/garage/carBodies.h"

#include "host/anim/MeshRenderer.h"
#include "host/core/FieldCodec.h"
#include "host/core/SceneObject.h"

void carBodies::bind(host::RecordBinder<carBodies>& b) {
    FIELD(b, carParts);
    FIELD(b, wheelPoints);
    FIELD(b, wheelModels);
    FIELD(b, nitro);
}
