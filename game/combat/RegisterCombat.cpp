/*
 * Adds the fifteen combat component classes to the registry shared through
 * host::ClassRegistry::instance(), in a single call.
 */
#include "game/combat/RegisterCombat.h"

#include "game/combat/EnemyCounter.h"
#include "game/combat/Fader.h"
#include "game/combat/GamePlayNotificationController.h"
#include "game/combat/GamePlayUIController.h"
#include "game/combat/Helicopter.h"
#include "game/combat/RuntimeNotification.h"
#include "game/combat/Store.h"
#include "game/combat/StoreController.h"
#include "game/combat/StorePanel.h"
#include "game/combat/Timer.h"
#include "game/combat/TypeWritter.h"
#include "game/combat/UnsufficienctAmountPanel.h"
#include "game/combat/WeaponDemoAnimtion.h"
#include "game/combat/playerPositionHoldar.h"
#include "game/combat/scoretext.h"
#include "host/core/Reflection.h"

void registerCombatClasses() {
    // Bound as a reference so that the entries go into the shared registry itself.
    auto& registry = host::ClassRegistry::instance();
    // A new combat component needs its header included above and its own line in this list. The
    // macro takes the class name as an identifier, so unusual spellings such as TypeWritter must
    // match the class declaration exactly.
    REGISTER_CLASS(registry, GamePlayUIController);
    REGISTER_CLASS(registry, Timer);
    REGISTER_CLASS(registry, EnemyCounter);
    REGISTER_CLASS(registry, Helicopter);
    REGISTER_CLASS(registry, GamePlayNotificationController);
    REGISTER_CLASS(registry, RuntimeNotification);
    REGISTER_CLASS(registry, TypeWritter);
    REGISTER_CLASS(registry, Fader);
    REGISTER_CLASS(registry, scoretext);
    REGISTER_CLASS(registry, StoreController);
    REGISTER_CLASS(registry, Store);
    REGISTER_CLASS(registry, StorePanel);
    REGISTER_CLASS(registry, UnsufficienctAmountPanel);
    REGISTER_CLASS(registry, WeaponDemoAnimtion);
    REGISTER_CLASS(registry, playerPositionHoldar);
}
