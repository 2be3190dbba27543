/*
 * Toggles the upgrade panel between out and in, with index remembering which way the next toggle
 * goes.
 */
#include "game/garage/upgradeButton.h"

#include "game/progress/SceneRefs.h"
#include "host/anim/Animator.h"

host::Ref<upgradeButton> upgradeButton::instance;

namespace {

// Both bools change together, so they stay opposites after each slide.
void slide(const host::Ref<host::Animator>& anim, bool out) {
    if (host::Animator* a = anim.get()) {
        a->setBool("out", out);
        a->setBool("in", !out);
    }
}

} // namespace

void upgradeButton::awake() {
    instance = this;
    progress::require(anim, *this, "anim");
}

void upgradeButton::upGrageCall() {
    if (index == 1) {
        inPanel();
        index = 0;
    } else if (index == 0) {
        outPanel();
        index = 1;
    }
}

// Leaves index alone, so a direct call does not change what the next toggle does.
void upgradeButton::outPanel() {
    slide(anim, true);
}

void upgradeButton::inPanel() {
    slide(anim, false);
}

void upgradeButton::bind(host::ClassBinder<upgradeButton>& b) {
    FIELD(b, anim);
    FIELD(b, index);
    METHOD(b, upGrageCall);
    METHOD(b, outPanel);
    METHOD(b, inPanel);
}
