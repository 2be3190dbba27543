/*
 * Registers the fields of a store weapon record with the host's reflection binder.
 */
#include "game/combat/Weapon.h"

#include "host/core/FieldCodec.h"
#include "host/core/SceneObject.h"

void Weapon::bind(host::RecordBinder<Weapon>& b) {
    FIELD(b, price);
    FIELD(b, Locked);
    FIELD(b, Selected);
    FIELD(b, LockedTitle);
    FIELD(b, indexofweapon);
}
