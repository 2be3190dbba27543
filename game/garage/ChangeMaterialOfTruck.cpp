/*
 * Looks up the saved paint index when the component wakes and hands the matching texture name to
 * the shared truck material.
 */
#include "game/garage/ChangeMaterialOfTruck.h"

#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <string>

void ChangeMaterialOfTruck::awake() {
    const int paint = PrefKeys::get(engine().prefs(), PrefKeys::SlectedWeaponIndex);
    if (!TruckMaterial) {
        host::logError("ChangeMaterialOfTruck on '" + object().path() +
                       "': TruckMaterial is not set; no paint applied");
        return;
    }
    // With 5 textures, indices 0 to 4 pass, while 5 or -1 is logged. The negative test also keeps
    // the cast below from wrapping.
    if (paint < 0 || paint >= static_cast<int>(Trucktextues.size())) {
        host::logError("ChangeMaterialOfTruck on '" + object().path() + "': saved paint index " +
                       std::to_string(paint) + " has no entry in Trucktextues (" +
                       std::to_string(Trucktextues.size()) + " paints); the material keeps its texture");
        return;
    }
    // Parts need no visit of their own, since they share this material.
    TruckMaterial->mainTexture = Trucktextues[static_cast<std::size_t>(paint)];
}

void ChangeMaterialOfTruck::bind(host::ClassBinder<ChangeMaterialOfTruck>& b) {
    FIELD(b, Trucktextues);
    FIELD(b, TruckMaterial);
}
