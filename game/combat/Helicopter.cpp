/*
 * Reacts to the player's first entry into the trigger by starting the rotors and sound, reporting
 * a finished task to EnemyCounter and, when no task is left, hiding the mission notification.
 */
#include "game/combat/Helicopter.h"

#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayNotificationController.h"
#include "game/progress/SceneRefs.h"
#include "host/audio/AudioSource.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void Helicopter::onTriggerEnter(host::Collider& other) {
    if (playonce || !other.object().compareTag("Player")) return;
    // Set before the counter lookup, so a scene without a counter still gets the effects only
    // once.
    playonce = true;
    progress::setActive(PointArrow, false, *this, "PointArrow");
    startRotor(LargePropelar, "LargePropelar");
    startRotor(SmallPropelar, "SmallPropelar");
    if (host::AudioSource* sound = progress::require(Heli, *this, "Heli")) sound->play();

    EnemyCounter* counter = EnemyCounter::_instance.get();
    if (!counter) {
        host::logError(progress::describe(*this) + ": reached, but the scene has no EnemyCounter");
        return;
    }
    counter->TaskDec();
    // Read after TaskDec, so the entry that finishes the last task hides the panel.
    if (counter->TaskLeft != 0) return;
    if (GamePlayNotificationController* notifications = GamePlayNotificationController::_instace.get())
        notifications->HideGamePlayNotification();
}

void Helicopter::startRotor(const host::Ref<host::SceneObject>& rotor, const char* field) {
    host::SceneObject* target = progress::require(rotor, *this, field);
    if (!target) return;
    // Enables every component on the rotor object, so nothing that should stay disabled may sit
    // there.
    for (const auto& component : target->components())
        component->setEnabled(true);
}

void Helicopter::bind(host::ClassBinder<Helicopter>& b) {
    FIELD(b, Heli);
    FIELD(b, LargePropelar);
    FIELD(b, SmallPropelar);
    FIELD(b, PointArrow);
    FIELD(b, playonce);
}
