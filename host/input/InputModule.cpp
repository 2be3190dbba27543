#include "host/input/InputModule.h"

#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/input/SteeringWheel.h"
#include "host/input/TouchControl.h"
#include "host/ui/Canvas.h"

namespace host {

InputModule::InputModule(Engine& engine, InputBindings bindings)
    : m_engine(engine), m_bindings(std::move(bindings)) {}

void InputModule::setScripted(DriveAction action, bool down) {
    m_scripted[static_cast<std::size_t>(action)] = down;
}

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
    switch (m_mode) {
    case MobileInputMode::TouchButtons:
        c.steer = buttonSteer;
        break;
    case MobileInputMode::SteeringWheel:
        if (SteeringWheel* w = m_engine.findComponent<SteeringWheel>(); w && w->isActiveAndEnabled())
            c.steer = w->steer();
        break;
    case MobileInputMode::Tilt:
        c.steer = m_scriptedTilt ? *m_scriptedTilt : tiltSteer(m_state);
        break;
    }
    return c;
}

void InputModule::frameBegin() {
    for (Canvas* c : m_engine.findComponents<Canvas>())
        c->setScreenSize(m_state.windowSize());
    m_pointer.update(m_engine, m_state);

    DriveCommand scripted;
    auto held = [&](DriveAction a) { return m_scripted[static_cast<std::size_t>(a)]; };
    auto edge = [&](DriveAction a) { return held(a) && !m_scriptedBefore[static_cast<std::size_t>(a)]; };
    scripted.throttle = held(DriveAction::Throttle) ? 1.0f : 0.0f;
    scripted.brake = held(DriveAction::Brake) ? 1.0f : 0.0f;
    scripted.steer =
        (held(DriveAction::SteerRight) ? 1.0f : 0.0f) - (held(DriveAction::SteerLeft) ? 1.0f : 0.0f);
    scripted.handbrake = held(DriveAction::Handbrake);
    scripted.nitro = held(DriveAction::Nitro);
    scripted.reset = edge(DriveAction::Reset);
    scripted.back = edge(DriveAction::Back);
    scripted.cycleCamera = edge(DriveAction::Camera);
    m_scriptedBefore = m_scripted;

    m_drive = mapKeysAndPad(m_state, m_bindings).combined(onScreen()).combined(scripted);

    bool backHeld = held(DriveAction::Back);
    for (int k : m_bindings.keys[static_cast<std::size_t>(DriveAction::Back)])
        backHeld |= m_state.keyDown(k);
    if (m_state.padConnected())
        for (int b : m_bindings.padButtons[static_cast<std::size_t>(DriveAction::Back)])
            backHeld |= m_state.padButton(b);
    if (Device* d = m_engine.module<Device>()) d->setBackKeyDown(backHeld);
}

void InputModule::lateFrame() {
    m_state.beginFrame();
}

} // namespace host
