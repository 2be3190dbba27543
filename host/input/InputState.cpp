/*
 * Turns device events into held state plus edges that last one frame. The setters may run several
 * times between two beginFrame calls; held keys, buttons and pointers carry over, while presses
 * and releases gather until beginFrame drops them. It must therefore run after the frame's readers
 * and before the next events.
 */
#include "host/input/InputState.h"

#include <SDL.h>
#include <string>

namespace host {

int scancodeFromName(std::string_view name) {
    const SDL_Scancode s = SDL_GetScancodeFromName(std::string(name).c_str());
    return s == SDL_SCANCODE_UNKNOWN ? -1 : static_cast<int>(s);
}

int padButtonFromName(std::string_view name) {
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    return b == SDL_CONTROLLER_BUTTON_INVALID ? -1 : static_cast<int>(b);
}

void InputState::beginFrame() {
    m_pressedKeys.clear();
    m_pressedButtons.clear();
    std::erase_if(m_pointers, [](const Pointer& p) { return !p.down; });
    for (Pointer& p : m_pointers)
        p.pressed = p.released = false;
}

void InputState::setKey(int scancode, bool down) {
    if (down) {
        // A repeated down event for a held key inserts nothing, so it makes no second press.
        // Releasing leaves m_pressedKeys alone, so a tap shorter than a frame still reads as
        // pressed.
        if (m_keys.insert(scancode).second) m_pressedKeys.insert(scancode);
    } else {
        m_keys.erase(scancode);
    }
}

// Skips pointers that have gone up but are still listed, so an id that comes down again in the
// same frame gets its own entry.
Pointer* InputState::find(long long id) {
    for (Pointer& p : m_pointers)
        if (p.id == id && p.down) return &p;
    return nullptr;
}

void InputState::pointerDown(long long id, glm::vec2 position) {
    if (id == -1) m_mouse = position;
    if (Pointer* p = find(id)) {
        p->position = position;
        return;
    }
    m_pointers.push_back({id, position, position, true, true, false});
}

void InputState::pointerMove(long long id, glm::vec2 position) {
    if (id == -1) m_mouse = position;
    if (Pointer* p = find(id)) p->position = position;
}

void InputState::pointerUp(long long id, glm::vec2 position) {
    if (id == -1) m_mouse = position;
    if (Pointer* p = find(id)) {
        p->position = position;
        p->down = false;
        p->released = true;
    }
}

void InputState::setPadButton(int button, bool down) {
    if (down) {
        if (m_buttons.insert(button).second) m_pressedButtons.insert(button);
    } else {
        m_buttons.erase(button);
    }
}

void InputState::setPadConnected(bool connected) {
    m_padConnected = connected;
    if (!connected) {
        m_buttons.clear();
        for (float& a : m_axes)
            a = 0;
    }
}

} // namespace host
