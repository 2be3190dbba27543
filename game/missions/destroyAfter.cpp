/*
 * Adds up frame times in a bound field, so a preset timer shortens the wait.
 */
#include "game/missions/destroyAfter.h"

#include "host/core/Engine.h"

void destroyAfter::update() {
    timer += engine().time().deltaTime;
    if (destroyTime <= timer) engine().destroy(&object());
}

void destroyAfter::bind(host::ClassBinder<destroyAfter>& b) {
    FIELD(b, destroyTime);
    FIELD(b, timer);
}
