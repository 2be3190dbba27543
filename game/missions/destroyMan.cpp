/*
 * Destroys an object entering its trigger if it passes two tests: its tag equals myTag and the
 * object itself carries a manController.
 */
#include "game/missions/destroyMan.h"

#include "game/missions/manController.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

void destroyMan::onTriggerEnter(host::Collider& other) {
    if (!other.object().compareTag(myTag)) return;
    if (manController* passenger = other.object().getComponent<manController>())
        engine().destroy(&passenger->object());
}

void destroyMan::bind(host::ClassBinder<destroyMan>& b) {
    FIELD(b, myTag);
}
