/*
 * Polls the drive command on each update and, on a camera press, moves on to the next camera in
 * the list.
 */
#include "host/input/CameraCycle.h"

#include "host/core/Engine.h"
#include "host/input/InputModule.h"

namespace host {

int CameraCycle::current() const {
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (const Camera* c = cameras[i].get(); c && c->enabled()) return static_cast<int>(i);
    return -1;
}

void CameraCycle::next() {
    if (cameras.size() < 2) return;
    // With no camera enabled, current() is -1 and index 0 is chosen; with three cameras, index 2
    // wraps to 0.
    const std::size_t chosen = static_cast<std::size_t>(current() + 1) % cameras.size();
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (Camera* c = cameras[i].get()) c->setEnabled(i == chosen);
}

void CameraCycle::update() {
    if (const InputModule* input = engine().module<InputModule>(); input && input->drive().cycleCamera)
        next();
}

} // namespace host
