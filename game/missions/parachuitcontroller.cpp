/*
 * Shows the parachute and plays its opening clip when a collider whose own object is tagged Player
 * enters.
 */
#include "game/missions/parachuitcontroller.h"

#include "game/progress/SceneRefs.h"
#include "host/anim/Animation.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"

namespace {
constexpr const char* kOpeningClip = "Parachuit animation";
}

void parachuitcontroller::onTriggerEnter(host::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    progress::setActive(parasuit, true, *this, "parasuit");
    if (host::Animation* animation = progress::require(anim, *this, "anim")) {
        // Set before play, so this run already ends after one pass; a missing `anim` still leaves
        // the parachute shown.
        animation->setWrapMode(kOpeningClip, host::WrapMode::Once);
        animation->play(kOpeningClip);
    }
}

void parachuitcontroller::bind(host::ClassBinder<parachuitcontroller>& b) {
    FIELD(b, anim);
    FIELD(b, parasuit);
}
