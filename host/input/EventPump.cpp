/*
 * Translates SDL events into changes of an InputState and returns the window events for the caller
 * to act on. The constructor starts the SDL subsystems and opens an accelerometer, while the
 * controller is opened and closed by the device events that pump() handles. Both handles are
 * stored as void pointers, which keeps SDL out of the header, and are cast back here. Pointer
 * positions are converted to drawable pixels before they reach the state: mouse positions by a
 * scale factor, finger positions by the drawable size.
 */
#include "host/input/EventPump.h"

#include <SDL.h>

namespace host {

namespace {

PadAxis axisOf(Uint8 a) {
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return PadAxis::TriggerLeft;
    // Takes the right trigger as well as values not named above.
    default:
        return PadAxis::TriggerRight;
    }
}

} // namespace

EventPump::EventPump() {
    // SDL counts subsystem starts, so this call is paired with the SDL_QuitSubSystem in the
    // destructor, which uses the same flags.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR | SDL_INIT_EVENTS);
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            // SDL delivers updates only for opened sensors, so the handle is kept open for the
            // life of the pump.
            m_accelerometer = SDL_SensorOpen(i);
            break;
        }
}

EventPump::~EventPump() {
    // Devices must be closed while their subsystem is still running, so this comes before the quit
    // call.
    if (m_controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(m_controller));
    if (m_accelerometer) SDL_SensorClose(static_cast<SDL_Sensor*>(m_accelerometer));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR | SDL_INIT_EVENTS);
}

WindowEvents EventPump::pump(InputState& state, void* nativeWindow) {
    WindowEvents out;
    auto* window = static_cast<SDL_Window*>(nativeWindow);
    // Without a window both sizes stay 1, so the mouse scale is 1 and finger positions remain
    // 0..1.
    glm::vec2 windowSize(1), drawable(1);
    if (window) {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &w, &h);
        // On a high-density display the two sizes differ: 800 points across 1600 pixels doubles
        // mouse coordinates.
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        // At least 1, because this size is the divisor of the mouse scale.
        windowSize = {std::max(w, 1), std::max(h, 1)};
        drawable = {std::max(dw, 1), std::max(dh, 1)};
        state.setWindowSize(drawable);
    }
    // Mouse events come in window points; everything else works in drawable pixels.
    const glm::vec2 toPixels = drawable / windowSize;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window) {
                int dw = 0, dh = 0;
                SDL_GL_GetDrawableSize(window, &dw, &dh);
                out.resized = glm::ivec2(dw, dh);
                state.setWindowSize(glm::vec2(dw, dh));
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat would otherwise toggle fullscreen again and again while F11 is held.
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) out.toggleFullscreen = true;
            state.setKey(e.key.keysym.scancode, true);
            break;
        case SDL_KEYUP:
            state.setKey(e.key.keysym.scancode, false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break; // fingers arrive as touch events too
            // The mouse uses pointer id -1, and fingers use the id SDL gives them, so one pointer
            // can be followed from down to up.
            state.pointerMove(-1, glm::vec2(e.motion.x, e.motion.y) * toPixels);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also synthesises mouse events from touches; taking them would register one tap
            // as two pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                state.pointerDown(-1, glm::vec2(e.button.x, e.button.y) * toPixels);
            else
                state.pointerUp(-1, glm::vec2(e.button.x, e.button.y) * toPixels);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger places are 0..1 of the window.
            const glm::vec2 p = glm::vec2(e.tfinger.x, e.tfinger.y) * drawable;
            const auto id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                state.pointerDown(id, p);
            else if (e.type == SDL_FINGERUP)
                state.pointerUp(id, p);
            else
                state.pointerMove(id, p);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL also sends this event for controllers attached at start-up, so the constructor
            // need not look for them. While one is open, further ones are ignored.
            if (!m_controller) {
                // Here cdevice.which is a device index, but in the removal event it is an instance
                // id. That is why removal compares it with the open controller's instance id.
                m_controller = SDL_GameControllerOpen(e.cdevice.which);
                state.setPadConnected(m_controller != nullptr);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (m_controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(
                                    static_cast<SDL_GameController*>(m_controller))) == e.cdevice.which) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(m_controller));
                m_controller = nullptr;
                state.setPadConnected(false);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL axes run from -32768 to 32767, so the lowest value lands just below -1;
            // applyDeadzone clamps it when the axis is mapped.
            state.setPadAxis(axisOf(e.caxis.axis), static_cast<float>(e.caxis.value) / 32767.0f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            state.setPadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_SENSORUPDATE:
            // Sensor events carry an instance id; readings from a sensor other than the opened one
            // are dropped.
            if (m_accelerometer &&
                e.sensor.which == SDL_SensorGetInstanceID(static_cast<SDL_Sensor*>(m_accelerometer)))
                state.setAccelerometer(glm::vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]));
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace host
