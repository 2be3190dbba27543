/*
 * Passes every value written or read through keep, and raises the event when the kept result
 * differs from the one read beforehand, unless the caller asked for silence.
 */
#include "host/ui/Slider.h"

#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace host {

float Slider::keep(float v) const {
    // A maximum below the minimum counts as the minimum (scene data with one is logged on wake).
    const float hi = std::max(m_minValue, m_maxValue);
    // NaN is replaced before the clamp, which would let it through because its comparisons are
    // false.
    if (std::isnan(v)) v = m_minValue;
    v = std::clamp(v, m_minValue, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return keep(m_value);
}

void Slider::store(float v, bool notify) {
    const float before = value();
    m_value = keep(v);
    if (notify && m_value != before) onValueChanged.invoke();
}

void Slider::setValue(float v) {
    store(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    store(v, false);
}

float Slider::normalizedValue() const {
    const float span = m_maxValue - m_minValue;
    // An empty or inverted range gives 0 instead of a division by zero; 15 in 10..20 gives 0.5.
    return span > 0 ? (value() - m_minValue) / span : 0.0f;
}

void Slider::setMinValue(float v) {
    // Read before the bound moves, as value() clamps with the current bounds: raising the minimum
    // from 0 to 5 with value 3 compares 3 with 5 and raises the event.
    const float before = value();
    m_minValue = v;
    rekeep(before);
}

void Slider::setMaxValue(float v) {
    const float before = value();
    m_maxValue = v;
    rekeep(before);
}

void Slider::rekeep(float before) {
    m_value = keep(m_value);
    if (m_value != before) onValueChanged.invoke();
}

void Slider::awake() {
    if (m_maxValue < m_minValue) {
        logError("Slider '" + object().path() + "': maxValue " + std::to_string(m_maxValue) +
                 " is below minValue " + std::to_string(m_minValue) + "; using minValue for both");
        m_maxValue = m_minValue;
    }
}

} // namespace host
