/*
 * Stores the options and an index that passes through one clamp on writes and reads; setValue
 * alone raises the change event.
 */
#include "host/ui/Dropdown.h"

#include <algorithm>

namespace host {

int Dropdown::keep(int index) const {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (m_options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(m_options.size()) - 1);
}

int Dropdown::value() const {
    return keep(m_value);
}

void Dropdown::setValue(int index) {
    // Compares kept values: with 3 options and a stored 9, setValue(2) raises nothing.
    const int before = value();
    m_value = keep(index);
    if (m_value != before) onValueChanged.invoke(m_value);
}

void Dropdown::setValueWithoutNotify(int index) {
    m_value = keep(index);
}

std::string Dropdown::selectedText() const {
    return m_options.empty() ? std::string() : m_options[static_cast<std::size_t>(value())];
}

void Dropdown::setOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    m_value = keep(m_value);
}

void Dropdown::addOptions(const std::vector<std::string>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
}

void Dropdown::clearOptions() {
    m_options.clear();
    m_value = 0;
}

} // namespace host
