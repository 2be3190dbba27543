#pragma once
// A slider between minValue and maxValue. Its value is kept within the range: every value set
// is clamped (and rounded with wholeNumbers), and what is read back is the kept value, also when
// scene data or a later range change put the stored number outside.
#include "host/core/Event.h"
#include "host/ui/Selectable.h"

namespace host {

class Slider : public Selectable {
public:
    bool wholeNumbers = false; ///< values are rounded to integers
    /// Raised when a set changes the kept value; handlers read `value()`.
    Event onValueChanged;

    float value() const;
    /// Keeps `v` clamped (and rounded) and raises onValueChanged if the kept value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    /// Where the value sits in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    /// Changing the range re-keeps the value inside it (raising onValueChanged if it moved).
    /// While the maximum is below the minimum (between two such calls) the range is the minimum
    /// alone; scene data with such a range is logged when the slider wakes.
    void setMinValue(float v);
    void setMaxValue(float v);

    static void bind(ClassBinder<Slider>& b) {
        b.base<Selectable>();
        b.field("minValue", &Slider::m_minValue);
        b.field("maxValue", &Slider::m_maxValue);
        FIELD(b, wholeNumbers);
        b.field("value", &Slider::m_value);
        FIELD(b, onValueChanged);
    }

    void awake() override;

private:
    float keep(float v) const;
    void rekeep(float before);
    void store(float v, bool notify);
    float m_minValue = 0;
    float m_maxValue = 1;
    float m_value = 0;
};

} // namespace host
