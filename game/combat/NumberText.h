#pragma once
#include <string>

namespace combat {

/// A coin amount or price as the store's labels show it: the shortest decimal text that reads back
/// as the same float, without an exponent and without decimals for whole values (100, 12.5).
std::string decimalText(float value);

} // namespace combat
