#pragma once
// Scene references of this subsystem's components are required scene data. A missing one is not
// a crash: the step that needs it logs an error naming the component, its object and the field,
// and is skipped.
#include "host/core/Component.h"
#include "host/core/Handle.h"

#include <string>
#include <string_view>

namespace host {
class SceneObject;
}

namespace progress {

/// "<Class> on '<object path>'", for error messages.
std::string describe(const host::Component& owner);

/// Logs that `owner`'s reference `field` is not set (or its target is gone).
void reportMissing(const host::Component& owner, std::string_view field);

/// The target of `ref`, or nullptr after reporting it missing.
template <class T> T* require(const host::Ref<T>& ref, const host::Component& owner, std::string_view field) {
    T* target = ref.get();
    if (!target) reportMissing(owner, field);
    return target;
}

/// Activates or deactivates the referenced object; a missing one is reported and skipped.
void setActive(const host::Ref<host::SceneObject>& ref, bool active, const host::Component& owner,
               std::string_view field);

} // namespace progress
