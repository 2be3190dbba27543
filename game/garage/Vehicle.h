#pragma once
// One truck of the garage catalogue. The entry's position in the catalogue is the truck index the
// upgrades, the play button and the level's bodies use.
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>

namespace host {
class SceneObject;
}

struct Vehicle {
    host::Ref<host::SceneObject> CarObject; ///< display object, shown only while the entry is selected
    /// Shown as the truck's name, and the saved key of its ownership (any non-zero value owns).
    std::string Name;
    int price = 0;        ///< cash
    bool isLocked = true; ///< not owned; recomputed from the store, never saved itself
    // Carried with the entry for the scene's own use; the garage does not read them.
    float speed = 0;
    float power = 0;
    float handeling = 0;
    float nitro = 0;

    static void bind(host::RecordBinder<Vehicle>& b);
};
