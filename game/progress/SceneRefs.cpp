/*
 * Words the errors for missing scene references and switches referenced objects on or off.
 * setActive relies on require, which calls reportMissing for a null target.
 */
#include "game/progress/SceneRefs.h"

#include "host/core/Log.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace progress {

std::string describe(const host::Component& owner) {
    return owner.classInfo().name + " on '" + owner.object().path() + "'";
}

void reportMissing(const host::Component& owner, std::string_view field) {
    // Reads, for example, "LoadingManager on 'Overlay': reference 'fill' is not set or its target
    // is gone".
    host::logError(describe(owner) + ": reference '" + std::string(field) +
                   "' is not set or its target is gone");
}

void setActive(const host::Ref<host::SceneObject>& ref, bool active, const host::Component& owner,
               std::string_view field) {
    if (host::SceneObject* target = require(ref, owner, field)) target->setActive(active);
}

} // namespace progress
