/*
 * Enters the animation, rendering, particle, camera and slide components in the shared
 * ClassRegistry; a component added to this group needs its own line here to be registered with
 * them.
 */
#include "host/anim/RegisterAnim.h"

#include "host/anim/Animation.h"
#include "host/anim/Animator.h"
#include "host/anim/Camera.h"
#include "host/anim/MeshRenderer.h"
#include "host/anim/ParticleSystem.h"
#include "host/anim/StateSlide.h"

namespace host {

void registerAnimClasses() {
    ClassRegistry& r = ClassRegistry::instance();
    REGISTER_CLASS(r, Animator);
    REGISTER_CLASS(r, Animation);
    REGISTER_CLASS(r, MeshRenderer);
    REGISTER_CLASS(r, ParticleSystem);
    REGISTER_CLASS(r, Camera);
    REGISTER_CLASS(r, StateSlide);
}

} // namespace host
