/*
 * Turns its object a little each frame in proportion to frame time: at Speed 50, a 0.02 s frame
 * adds 1 degree.
 */
#include "game/missions/RotateAround.h"

#include "host/core/Engine.h"

void RotateAround::update() {
    transform().rotate({0, Speed * engine().time().deltaTime, 0}, host::Space::World);
}

void RotateAround::bind(host::ClassBinder<RotateAround>& b) {
    FIELD(b, Speed);
}
