/*
 * Looks up the object's Animation on each call and starts the named clip; without one it logs an
 * error and plays nothing.
 */
#include "game/combat/WeaponDemoAnimtion.h"

#include "game/progress/SceneRefs.h"
#include "host/anim/Animation.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

void WeaponDemoAnimtion::PlayDemoAnimation() {
    host::Animation* animation = object().getComponent<host::Animation>();
    if (!animation) {
        host::logError(progress::describe(*this) + ": its object has no Animation to play '" + DemoAnimation +
                       "' on");
        return;
    }
    animation->play(DemoAnimation);
}
