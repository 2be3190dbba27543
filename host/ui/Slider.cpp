#include "host/ui/Slider.h"

namespace host {
float Slider::value() const {
    return m_value;
}
void Slider::setValue(float) {}
void Slider::setValueWithoutNotify(float) {}
float Slider::normalizedValue() const {
    return 0;
}
void Slider::setMinValue(float) {}
void Slider::setMaxValue(float) {}
void Slider::awake() {}
float Slider::keep(float v) const {
    return v;
}
void Slider::store(float, bool) {}
} // namespace host
