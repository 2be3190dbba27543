/*
 * Turns a cargo collision into a delayed level failure. start looks up the reset button by name,
 * onCollisionEnter does the one-time work, and the timer calls fail, which tells the GameManager.
 */
#include "game/missions/iamDown.h"

#include "game/progress/GameManager.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collision.h"

namespace {
constexpr float kFailDelay = 3.0f; ///< game seconds from the fall to the failure
}

void iamDown::start() {
    resetbtn = engine().find("reset");
}

void iamDown::onCollisionEnter(const host::Collision& collision) {
    if (collision.tag != "env" || !object().compareTag("cargo")) return;
    object().setParent(nullptr);
    object().setTag("change");
    // The lookup in start may have found no button, so an empty handle is passed over without a
    // report.
    if (host::SceneObject* reset = resetbtn.get()) reset->setActive(false);
    invoke("fail", kFailDelay);
}

void iamDown::fail() {
    if (GameManager* level = progress::require(GameManager::instance, *this, "GameManager.instance"))
        level->levelFailed();
}

void iamDown::bind(host::ClassBinder<iamDown>& b) {
    FIELD(b, resetbtn);
    METHOD(b, fail);
}
