#pragma once
// A scroll bar: a handle whose position `value` runs 0..1; `size` is the handle's share of the
// track (0..1). Both are kept within 0..1 when set and when read.
#include "host/core/Event.h"
#include "host/ui/Selectable.h"

namespace host {

class Scrollbar : public Selectable {
public:
    Event onValueChanged; ///< raised when a set changes the kept value; handlers read `value()`

    float value() const;
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float size() const;
    void setSize(float s);

    static void bind(ClassBinder<Scrollbar>& b) {
        b.base<Selectable>();
        b.field("value", &Scrollbar::m_value);
        b.field("size", &Scrollbar::m_size);
        FIELD(b, onValueChanged);
    }

private:
    float m_value = 0;
    float m_size = 0.2f;
};

} // namespace host
