/*
 * Moves its object by one step of speed times frame time each frame, choosing the direction from
 * its height and a remembered flag. The limits are tested before the flags, so reaching one always
 * overrides the current direction.
 */
#include "game/missions/SnowManMove.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"

void SnowManMove::start() {
    movedownward = true;
}

void SnowManMove::update() {
    const float y = transform().position().y;
    const float step = MoveSpeed * engine().time().deltaTime;
    const glm::vec3 up(0, step, 0);
    // A limit reached exactly counts as passed: otherwise it would stall on the lower one and
    // jitter under the upper one.
    if (y <= Lowerlimit) {
        // movedownward stays true from start() on; upward travel wins because the moveUpward
        // branch is tested first. With limits 1 and 3 and a step of 0.2, y = 1 goes to 1.2 and
        // keeps climbing until it reaches 3.
        moveUpward = true;
        transform().translate(up, host::Space::World);
        host::logDebug("1");
    } else if (y >= Uperlimit) {
        moveUpward = false;
        movedownward = true;
        transform().translate(-up, host::Space::World);
        host::logDebug("2");
    } else if (y < Uperlimit && moveUpward) {
        transform().translate(up, host::Space::World);
        host::logDebug("3");
    } else if (y > Lowerlimit && movedownward) {
        transform().translate(-up, host::Space::World);
        host::logDebug("4");
    }
}

void SnowManMove::bind(host::ClassBinder<SnowManMove>& b) {
    FIELD(b, Uperlimit);
    FIELD(b, Lowerlimit);
    FIELD(b, MoveSpeed);
    FIELD(b, moveUpward);
    FIELD(b, movedownward);
}
