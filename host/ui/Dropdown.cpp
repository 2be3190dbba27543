#include "host/ui/Dropdown.h"

namespace host {
int Dropdown::value() const {
    return 0;
}
void Dropdown::setValue(int) {}
void Dropdown::setValueWithoutNotify(int) {}
std::string Dropdown::selectedText() const {
    return {};
}
void Dropdown::setOptions(std::vector<std::string>) {}
void Dropdown::addOptions(const std::vector<std::string>&) {}
void Dropdown::clearOptions() {}
int Dropdown::keep(int i) const {
    return i;
}
} // namespace host
