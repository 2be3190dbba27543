/*
 * Prepares a combat mission from the saved mission number and weapon index. awake reads the
 * number, places the player and fills the counter's totals, grants mission 1's supplies once, then
 * picks the player object; start copies the totals into the remaining counts. The counter and
 * store are looked up in the scene if they have not registered yet, which covers this object
 * waking first.
 */
#include "game/combat/playerPositionHoldar.h"

#include "game/combat/EnemyCounter.h"
#include "game/combat/StoreController.h"
#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <array>
#include <string>

namespace {

// Entry m - 1 belongs to mission m: mission 4 reads entry 3, which is 4 enemies and 2 tasks.
struct MissionTotals {
    int enemies;
    int tasks;
};
/// Missions 1 to 10, in order.
constexpr std::array<MissionTotals, 10> kMissionTotals{
    {{3, 1}, {4, 1}, {5, 1}, {4, 2}, {6, 2}, {7, 2}, {8, 2}, {8, 2}, {8, 2}, {10, 2}}};

/// The counter published at wake, or (when the placement woke first) the one in the scene.
EnemyCounter* counterOf(host::Engine& engine) {
    if (EnemyCounter* c = EnemyCounter::_instance.get()) return c;
    return engine.findComponent<EnemyCounter>();
}

// A store found before it woke is usable, since its purchase methods load the saved values first.
StoreController* storeOf(host::Engine& engine) {
    if (StoreController* s = StoreController::Instance.get()) return s;
    return engine.findComponent<StoreController>();
}

} // namespace

void playerPositionHoldar::bind(host::ClassBinder<playerPositionHoldar>& b) {
    FIELD(b, PlayerCurrentPosIndex);
    FIELD(b, Players);
    FIELD(b, PlayerPositions);
    FIELD(b, LevelScontent);
    FIELD(b, ActiveTruck);
    METHOD(b, PlayerPosintingMethod);
    METHOD(b, SetCurrentTruckOn);
}

void playerPositionHoldar::awake() {
    PlayerCurrentPosIndex = PrefKeys::get(engine().prefs(), PrefKeys::LevelNumber);
    PlayerPosintingMethod();
    if (PlayerCurrentPosIndex == 1 && PrefKeys::get(engine().prefs(), PrefKeys::PlayerLevel1Once) == 0) {
        // The saved flag keeps a replay of mission 1 from granting again.
        PrefKeys::set(engine().prefs(), PrefKeys::PlayerLevel1Once, 1);
        if (StoreController* store = storeOf(engine())) {
            // Grenades are charged first: from 250 coins they take 200, then the box's 100 is
            // refused, yet both supplies are added.
            store->PurchaseGernades(2);
            store->PurchaseHealthBoxes(1);
        } else {
            host::logError("playerPositionHoldar on '" + object().path() +
                           "': no StoreController in the scene for mission 1's supplies");
        }
    }
    SetCurrentTruckOn();
}

void playerPositionHoldar::start() {
    if (EnemyCounter* counter = counterOf(engine())) {
        counter->EnemiesLeft = counter->TotalEnemies;
        counter->TaskLeft = counter->TaskTotal;
    }
}

void playerPositionHoldar::PlayerPosintingMethod() {
    const int m = PlayerCurrentPosIndex;
    // Outside 1 to 10 nothing is touched: pose, content and totals stay as the scene has them.
    if (m < 1 || m > static_cast<int>(kMissionTotals.size())) return;
    const auto index = static_cast<std::size_t>(m - 1);
    host::SceneObject* truck = ActiveTruck.get();
    // A list shorter than the mission count yields null here instead of reading past its end.
    host::SceneObject* pose = index < PlayerPositions.size() ? PlayerPositions[index].get() : nullptr;
    if (truck && pose) {
        truck->transform().setPosition(pose->transform().position());
        truck->transform().setEulerAngles(pose->transform().eulerAngles());
    } else {
        host::logError("playerPositionHoldar on '" + object().path() + "': mission " + std::to_string(m) +
                       " has no " + (truck ? "start pose" : "ActiveTruck") +
                       "; the player stays where it is");
    }
    if (index < LevelScontent.size() && LevelScontent[index]) LevelScontent[index]->setActive(true);
    if (EnemyCounter* counter = counterOf(engine())) {
        counter->TotalEnemies = kMissionTotals[index].enemies;
        counter->TaskTotal = kMissionTotals[index].tasks;
    }
}

void playerPositionHoldar::SetCurrentTruckOn() {
    const int k = PrefKeys::get(engine().prefs(), PrefKeys::SlectedWeaponIndex);
    if (k < 0 || k >= static_cast<int>(Players.size())) {
        host::logError("playerPositionHoldar on '" + object().path() + "': selected index " +
                       std::to_string(k) + " has no entry in Players; the player objects stay as they are");
        return;
    }
    // Entries are matched by object, not index. With 4 distinct entries and k = 1, entry 1 is
    // shown and becomes ActiveTruck while 0 and 2 are hidden.
    host::SceneObject* chosen = Players[static_cast<std::size_t>(k)].get();
    // The loop stops before the last entry, which is neither shown nor hidden.
    for (std::size_t i = 0; i + 1 < Players.size(); ++i) {
        host::SceneObject* entry = Players[i].get();
        if (!entry) continue;
        if (entry == chosen) {
            entry->setActive(true);
            ActiveTruck = entry;
        } else {
            entry->setActive(false);
        }
    }
}
