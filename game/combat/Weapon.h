#pragma once
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

/// One weapon of the store, in display order. Its lock state is rebuilt from the saved key
/// "Weapon_" + index whenever the store starts and after a purchase.
struct Weapon {
    float price = 0; ///< coins; 0 in memory once bought
    bool Locked = true;
    bool Selected = false;                    ///< the equipped weapon
    host::Ref<host::SceneObject> LockedTitle; ///< lock badge shown while locked
    int indexofweapon = 0; ///< the N of its key "Weapon_" + N; expected to equal its position

    static void bind(host::RecordBinder<Weapon>& b);
};
