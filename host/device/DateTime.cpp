#include "host/device/DateTime.h"

namespace host {

std::optional<DateTime> DateTime::date(int, int, int) {
    return std::nullopt;
}
std::string DateTime::toString() const {
    return {};
}

} // namespace host
