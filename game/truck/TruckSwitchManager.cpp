#include "game/truck/TruckSwitchManager.h"

#include "host/core/SceneObject.h"

host::Ref<TruckSwitchManager> TruckSwitchManager::instance;
int TruckSwitchManager::SELECTED_TRUCK = 0;

void TruckSwitchManager::awake() {
    instance = this;
    if (testing) SELECTED_TRUCK = whichPlayer;
}

void TruckSwitchManager::activatetruck() {
    if (currentTruck) currentTruck->setActive(true);
}

void TruckSwitchManager::bind(host::ClassBinder<TruckSwitchManager>& b) {
    FIELD(b, currentTruck);
    FIELD(b, p1);
    FIELD(b, whichPlayer);
    FIELD(b, testing);
    METHOD(b, activatetruck);
}
