/*
 * Gathers one frame of driving input and merges it into the vehicle package's DriverInput.
 * frameBegin works in a fixed order: canvas sizes, pointer routing, then the drive command,
 * because onScreen reads the held and wheel state that the routing has just changed. The back key
 * goes to the Device and the command to writeDriverInput, which remembers its own last values to
 * tell another writer's change from its own. lateFrame ends the cycle by clearing the edges in
 * m_state.
 */
#include "host/input/InputModule.h"

#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/input/SteeringWheel.h"
#include "host/input/TouchControl.h"
#include "host/ui/Canvas.h"
#include "host/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>

namespace host {

InputModule::InputModule(Engine& engine, InputBindings bindings)
    : m_engine(engine), m_bindings(std::move(bindings)) {}

// Left and Right are summed, so holding both gives 0. That sum counts only in touch-button mode,
// while the pedals, handbrake and nitro are read in every mode.
DriveCommand InputModule::onScreen() const {
    DriveCommand c;
    float buttonSteer = 0;
    for (TouchControl* t : m_engine.findComponents<TouchControl>()) {
        if (!t->held()) continue;
        switch (t->action) {
        case TouchAction::Throttle:
            c.throttle = 1;
            break;
        case TouchAction::Brake:
            c.brake = 1;
            break;
        case TouchAction::Left:
            buttonSteer -= 1;
            break;
        case TouchAction::Right:
            buttonSteer += 1;
            break;
        case TouchAction::Handbrake:
            c.handbrake = true;
            break;
        case TouchAction::Nitro:
            c.nitro = true;
            break;
        case TouchAction::None:
            break;
        }
    }
    const VehicleSettings* vehicles = m_engine.module<VehicleSettings>();
    switch (vehicles ? vehicles->mobileInputMode : MobileInputMode::TouchButtons) {
    case MobileInputMode::TouchButtons:
        c.steer = buttonSteer;
        break;
    case MobileInputMode::SteeringWheel:
        if (SteeringWheel* w = m_engine.findComponent<SteeringWheel>(); w && w->isActiveAndEnabled())
            c.steer = w->steer();
        break;
    case MobileInputMode::Tilt:
        c.steer = tiltSteer(m_state);
        break;
    }
    return c;
}

void InputModule::frameBegin() {
    // The pointer pass converts screen points through the canvases, so they need this frame's
    // window size first.
    for (Canvas* c : m_engine.findComponents<Canvas>())
        c->setScreenSize(m_state.windowSize());
    m_pointer.update(m_engine, m_state);

    m_drive = mapKeysAndPad(m_state, m_bindings).combined(onScreen());

    bool backHeld = false;
    for (int k : m_bindings.keys[static_cast<std::size_t>(DriveAction::Back)])
        backHeld |= m_state.keyDown(k);
    if (m_state.padConnected())
        for (int b : m_bindings.padButtons[static_cast<std::size_t>(DriveAction::Back)])
            backHeld |= m_state.padButton(b);
    // Only changes are reported, so a back key a script holds stays held.
    if (Device* d = m_engine.module<Device>(); d && backHeld != m_backHeld) d->setBackKeyDown(backHeld);
    m_backHeld = backHeld;
    writeDriverInput();
}

namespace {

// A current value that differs from `written` came from someone else and becomes `others`. Say a
// script sets throttle 0.4 while the player holds 1: others is 0.4 and 1 is written. Next frame
// the field still reads 1, so others stays 0.4, and when the player lets go the field falls back
// to 0.4.
template <class T, class Combine> T share(T current, T player, T& others, T& written, Combine combine) {
    if (current != written) others = current;
    written = combine(others, player);
    return written;
}

} // namespace

void InputModule::writeDriverInput() {
    VehicleSettings* vehicles = m_engine.module<VehicleSettings>();
    if (!vehicles) return;
    DriverInput& in = vehicles->input;
    auto most = [](float a, float b) { return std::max(a, b); };
    auto either = [](bool a, bool b) { return a || b; };
    in.throttle = share(in.throttle, m_drive.throttle, m_throttle.others, m_throttle.written, most);
    in.brake = share(in.brake, m_drive.brake, m_brake.others, m_brake.written, most);
    in.steer = share(in.steer, m_drive.steer, m_steer.others, m_steer.written, strongerAxis);
    in.handbrake = share(in.handbrake, m_drive.handbrake, m_handbrake.others, m_handbrake.written, either);
    in.nitro = share(in.nitro, m_drive.nitro, m_nitro.others, m_nitro.written, either);
}

void InputModule::lateFrame() {
    m_state.beginFrame();
}

} // namespace host
