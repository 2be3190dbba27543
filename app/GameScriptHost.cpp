/*
 * Carries out script actions on live scene objects and shared input state. The widget methods look
 * up the component on the given object and explain a refusal in `why`, while the control methods
 * write straight into the input that the vehicle settings hold. Steering is the one control with
 * memory here: left and right are kept as separate flags and combined by applySteer().
 */
#include "app/GameScriptHost.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/vehicle/VehicleSettings.h"

namespace app {

GameScriptHost::GameScriptHost(host::Engine& engine,
                               std::function<bool(const std::string&, std::string&)> screenshot)
    : m_engine(engine), m_screenshot(std::move(screenshot)) {}

// Returns false only when the object has no button. A button that did not react still gives true,
// with the button's own answer in `fired`, so the caller can tell the two cases apart.
bool GameScriptHost::click(host::SceneObject& object, bool& fired, std::string& why) {
    host::Button* button = object.getComponent<host::Button>();
    if (!button) {
        why = "expected a button at \"" + object.path() + "\", found none";
        return false;
    }
    fired = button->click();
    return true;
}

bool GameScriptHost::setDropdown(host::SceneObject& object, int index, std::string& why) {
    host::Dropdown* dropdown = object.getComponent<host::Dropdown>();
    // The null test comes first because the other two checks and the message depend on it. A
    // dropdown that is hidden or disabled is refused, since setValue() is called directly and not
    // through a tap.
    if (!dropdown || !object.activeInHierarchy() || !dropdown->isInteractable()) {
        why = dropdown ? "the dropdown at \"" + object.path() + "\" cannot be used now"
                       : "expected a dropdown at \"" + object.path() + "\", found none";
        return false;
    }
    dropdown->setValue(index);
    return true;
}

bool GameScriptHost::setSlider(host::SceneObject& object, float value, std::string& why) {
    host::Slider* slider = object.getComponent<host::Slider>();
    if (!slider || !object.activeInHierarchy() || !slider->isInteractable()) {
        why = slider ? "the slider at \"" + object.path() + "\" cannot be used now"
                     : "expected a slider at \"" + object.path() + "\", found none";
        return false;
    }
    slider->setValue(value);
    return true;
}

std::optional<std::string> GameScriptHost::text(host::SceneObject& object) {
    // A text component with an empty string returns that empty string; nullopt means there is no
    // such component.
    if (const host::Text* t = object.getComponent<host::Text>()) return t->text;
    return std::nullopt;
}

void GameScriptHost::setControl(Control control, bool down) {
    host::DriverInput& in = host::VehicleSettings::of(m_engine).input;
    switch (control) {
    case Control::Throttle:
        // A control is either fully on or off, and throttle and brake do not touch each other, so
        // a script can hold both.
        in.throttle = down ? 1.0f : 0.0f;
        break;
    case Control::Brake:
        in.brake = down ? 1.0f : 0.0f;
        break;
    case Control::Left:
        m_left = down;
        applySteer();
        break;
    case Control::Right:
        m_right = down;
        applySteer();
        break;
    case Control::Handbrake:
        in.handbrake = down;
        break;
    case Control::Nitro:
        in.nitro = down;
        break;
    case Control::Back:
        host::Device::of(m_engine).setBackKeyDown(down);
        break;
    }
}

void GameScriptHost::applySteer() {
    // Both sides held give 1 - 1 = 0; letting go of right then leaves -1, because left is still
    // remembered.
    host::VehicleSettings::of(m_engine).input.steer = (m_right ? 1.0f : 0.0f) - (m_left ? 1.0f : 0.0f);
}

void GameScriptHost::setTilt(float x) {
    // A tilted phone steers only in the tilt control mode, as the device's sensor would.
    host::VehicleSettings& vehicles = host::VehicleSettings::of(m_engine);
    if (vehicles.mobileInputMode == host::MobileInputMode::Tilt) vehicles.input.steer = x;
}

bool GameScriptHost::screenshot(const std::string& file, std::string& why) {
    // Calling an empty std::function would throw, so a run without a window is answered with a
    // reason instead.
    if (!m_screenshot) {
        why = "screenshots need a window (this run is headless)";
        return false;
    }
    return m_screenshot(file, why);
}

} // namespace app
