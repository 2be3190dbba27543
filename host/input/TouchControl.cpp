#include "host/input/TouchControl.h"

namespace host {

void TouchControl::press() {
    if (!isInteractable()) return;
    if (m_holders++ == 0) pointerDown.invoke();
}

void TouchControl::release() {
    if (m_holders == 0) return;
    if (--m_holders == 0) pointerUp.invoke();
}

void TouchControl::onDisable() {
    // A control hidden under the finger must not stay held for ever.
    if (m_holders > 0) {
        m_holders = 1;
        release();
    }
}

} // namespace host
