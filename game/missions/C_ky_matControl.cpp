/*
 * Waking takes the material and particle system and remembers the property's starting value; each
 * frame then advances the ramp and, when the playback time shows a restart, undoes it. The
 * material and the running value are shared through write().
 */
#include "game/missions/C_ky_matControl.h"

#include "game/progress/SceneRefs.h"
#include "host/anim/MeshRenderer.h"
#include "host/anim/ParticleSystem.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

void C_ky_matControl::awake() {
    if (auto* renderer = object().getComponent<host::MeshRenderer>(); renderer && renderer->material())
        thisMat = renderer->sharedMaterialRef();
    else
        host::logError(progress::describe(*this) + ": its object has no MeshRenderer with a material");
    // The material's own value replaces whatever was bound to these two fields.
    if (thisMat) prpValue = prpValueBck = thisMat->getFloat(prpName);
    thisPS = object().getComponent<host::ParticleSystem>();
    if (!thisPS) host::logError(progress::describe(*this) + ": its object has no ParticleSystem");
}

void C_ky_matControl::start() {
    write(prpValue);
}

void C_ky_matControl::update() {
    host::ParticleSystem* system = thisPS.get();
    if (!system) return;
    // Time must strictly increase: going from 1.9 s to 0.1 s means a loop.
    if (system->time() > particleTimeBck)
        particleTimeBck = system->time();
    else
        resetFlg = true;
    // The test precedes the step, so the last write can pass the maximum: 0.99 plus 0.02 gives
    // 1.01, then the ramp holds.
    if (prpValue <= prpValueMax) {
        prpValue += prpValueDynSpd * engine().time().deltaTime;
        write(prpValue);
    }
    // Comes after the ramp so that the starting value is the frame's final write.
    if (!system->isPlaying() || resetFlg) {
        prpValue = prpValueBck;
        write(prpValue);
        resetFlg = false;
        particleTimeBck = 0;
    }
}

void C_ky_matControl::write(float value) {
    if (thisMat) thisMat->setFloat(prpName, value);
}

void C_ky_matControl::bind(host::ClassBinder<C_ky_matControl>& b) {
    FIELD(b, thisMat);
    FIELD(b, prpName);
    FIELD(b, prpValue);
    FIELD(b, prpValueBck);
    FIELD(b, prpValueDynSpd);
    FIELD(b, prpValueMax);
    FIELD(b, thisPS);
    FIELD(b, particleTimeBck);
    FIELD(b, resetFlg);
}
