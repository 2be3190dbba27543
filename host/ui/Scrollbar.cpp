/*
 * Clamps position and handle size on both write and read; a changed position can raise the event,
 * a changed size does not.
 */
#include "host/ui/Scrollbar.h"

#include <algorithm>

namespace host {

namespace {
float unit(float v) {
    return v >= 0 ? std::min(v, 1.0f) : 0.0f;
} // NaN -> 0
} // namespace

float Scrollbar::value() const {
    return unit(m_value);
}

void Scrollbar::setValue(float v) {
    // The old value is read clamped, so a stored 3 set to 1 raises nothing.
    const float before = value();
    m_value = unit(v);
    if (m_value != before) onValueChanged.invoke();
}

void Scrollbar::setValueWithoutNotify(float v) {
    m_value = unit(v);
}

float Scrollbar::size() const {
    return unit(m_size);
}

void Scrollbar::setSize(float s) {
    m_size = unit(s);
}

} // namespace host
