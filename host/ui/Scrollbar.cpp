#include "host/ui/Scrollbar.h"

namespace host {
float Scrollbar::value() const {
    return m_value;
}
void Scrollbar::setValue(float) {}
void Scrollbar::setValueWithoutNotify(float) {}
float Scrollbar::size() const {
    return m_size;
}
void Scrollbar::setSize(float) {}
} // namespace host
