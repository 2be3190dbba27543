#pragma once
// The level's one player truck: makes it the active vehicle, tunes its controller from the
// upgrade stats bought in the garage and puts the chosen body on it.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

class TruckSwitchManager : public host::Component {
public:
    /// The component of the loaded level scene; other level components reach the truck through it.
    static host::Ref<TruckSwitchManager> instance;
    /// Truck index chosen in the garage; written when a level starts, never saved.
    static int SELECTED_TRUCK;

    host::Ref<host::SceneObject> currentTruck;
    host::Ref<host::SceneObject> p1;
    int whichPlayer = 0;
    bool testing = false;

    void awake() override;

    void activatetruck();

    static void bind(host::ClassBinder<TruckSwitchManager>& b);
};
