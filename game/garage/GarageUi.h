#pragma once
// Null-safe steps on the garage's scene references. Missing references are reported once, when
// their component wakes; the garage refreshes every tenth frame, so these skip them quietly.
#include "host/core/Handle.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <string>

namespace garage {

inline void show(const host::Ref<host::SceneObject>& ref, bool visible) {
    if (host::SceneObject* o = ref.get()) o->setActive(visible);
}

inline void write(const host::Ref<host::Text>& ref, std::string value) {
    if (host::Text* t = ref.get()) t->text = std::move(value);
}

} // namespace garage
