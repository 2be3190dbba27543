/*
 * Waits one game second after start, then moves the chosen parent onto this object and attaches
 * this object to it.
 */
#include "game/missions/myParent.h"

#include "game/progress/SceneRefs.h"
#include "host/core/SceneObject.h"

namespace {
constexpr float kParentDelay = 1.0f; ///< game seconds
}

void myParent::start() {
    invoke("setParent", kParentDelay);
}

void myParent::setParent() {
    host::SceneObject* parent = progress::require(myParentt, *this, "myParentt");
    if (!parent) return;
    // The parent moves first, since moving it after the attachment would drag this object along.
    parent->transform().setPosition(transform().position());
    object().setParent(parent, true);
}

void myParent::bind(host::ClassBinder<myParent>& b) {
    FIELD(b, myParentt);
    METHOD(b, setParent);
}
