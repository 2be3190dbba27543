#pragma once
// A dropdown list of text options with a selected index. The index is kept within the options:
// every set is clamped to 0..options-1, and so is what is read back (scene data or a stored
// setting may hold any number). With no options the selected index reads 0.
#include "host/core/Event.h"
#include "host/ui/Selectable.h"

#include <string>
#include <vector>

namespace host {

class Dropdown : public Selectable {
public:
    /// Raised with the new index when a set changes the kept index; bound int operations without
    /// an argument of their own receive it (see Event.h).
    Event onValueChanged;

    int value() const;
    /// Keeps `index` clamped and raises onValueChanged(index) if the kept index changed.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    /// The text of the selected option ("" with no options).
    std::string selectedText() const;

    const std::vector<std::string>& options() const { return m_options; }
    /// Replacing the options re-keeps the index (without raising the event).
    void setOptions(std::vector<std::string> options);
    void addOptions(const std::vector<std::string>& options);
    void clearOptions();

    static void bind(ClassBinder<Dropdown>& b) {
        b.base<Selectable>();
        b.field("options", &Dropdown::m_options);
        b.field("value", &Dropdown::m_value);
        FIELD(b, onValueChanged);
    }

private:
    int keep(int index) const;
    std::vector<std::string> m_options;
    int m_value = 0;
};

} // namespace host
