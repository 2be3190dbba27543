/*
 * Turns its own transform straight to the target's position on each late update, without
 * smoothing.
 */
#include "game/missions/lookat.h"

#include "host/core/SceneObject.h"

void lookat::lateUpdate() {
    if (host::SceneObject* aim = target.get()) transform().lookAt(aim->transform().position());
}

void lookat::bind(host::ClassBinder<lookat>& b) {
    FIELD(b, target);
}
