#pragma once
// What the player's devices say this frame, as plain data: keys, pointers (mouse and touch
// fingers), one game controller and the accelerometer. The event pump (EventPump.h) fills it
// from SDL; tests fill it by hand. Keys are SDL scancodes (see scancodeFromName).
#include <glm/glm.hpp>

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace host {

/// The scancode of a key name as SDL spells it ("W", "Space", "Left Shift", "Up"); -1 if unknown.
int scancodeFromName(std::string_view name);
/// SDL's number for a controller button name ("a", "start", ...); -1 if unknown.
int padButtonFromName(std::string_view name);

enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

struct Pointer {
    long long id = 0;      ///< mouse: -1; touch: the finger id
    glm::vec2 position{0}; ///< window pixels, origin top left
    glm::vec2 pressPosition{0};
    bool down = false;
    bool pressed = false;  ///< went down this frame
    bool released = false; ///< went up this frame (still listed for that frame)
};

class InputState {
public:
    /// Forgets the per-frame edges (pressed, released) and the pointers that have gone up.
    void beginFrame();

    void setKey(int scancode, bool down);
    bool keyDown(int scancode) const { return m_keys.count(scancode) != 0; }
    bool keyPressed(int scancode) const { return m_pressedKeys.count(scancode) != 0; }

    void pointerDown(long long id, glm::vec2 position);
    void pointerMove(long long id, glm::vec2 position);
    void pointerUp(long long id, glm::vec2 position);
    const std::vector<Pointer>& pointers() const { return m_pointers; }
    /// Where the mouse is (pointers lists it only while a button is held).
    glm::vec2 mousePosition() const { return m_mouse; }
    void setMousePosition(glm::vec2 p) { m_mouse = p; }

    /// Axes -1..1 (triggers 0..1) as the controller reports them, no deadzone applied.
    void setPadAxis(PadAxis axis, float value) { m_axes[static_cast<int>(axis)] = value; }
    float padAxis(PadAxis axis) const { return m_axes[static_cast<int>(axis)]; }
    void setPadButton(int button, bool down);
    bool padButton(int button) const { return m_buttons.count(button) != 0; }
    bool padButtonPressed(int button) const { return m_pressedButtons.count(button) != 0; }
    /// A disconnect releases every button and centres every axis.
    void setPadConnected(bool connected);
    bool padConnected() const { return m_padConnected; }

    /// m/s^2 along the device's axes, when the device has an accelerometer.
    void setAccelerometer(std::optional<glm::vec3> a) { m_accelerometer = a; }
    const std::optional<glm::vec3>& accelerometer() const { return m_accelerometer; }

    /// Window size in pixels, for pointer-derived values (tilt emulation).
    void setWindowSize(glm::vec2 size) { m_windowSize = size; }
    glm::vec2 windowSize() const { return m_windowSize; }

private:
    Pointer* find(long long id);
    std::unordered_set<int> m_keys, m_pressedKeys;
    std::unordered_set<int> m_buttons, m_pressedButtons;
    std::vector<Pointer> m_pointers;
    glm::vec2 m_mouse{0};
    float m_axes[static_cast<int>(PadAxis::Count)] = {};
    bool m_padConnected = false;
    std::optional<glm::vec3> m_accelerometer;
    glm::vec2 m_windowSize{1280, 720};
};

} // namespace host
