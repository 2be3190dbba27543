#include "game/combat/NumberText.h"

#include <charconv>
#include <cmath>

namespace combat {

std::string decimalText(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // The largest float written out in full has 39 digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

} // namespace combat
