#pragma once
// A local calendar date and time of day, as the device clock reports it.
#include <compare>
#include <optional>
#include <string>

namespace host {

struct DateTime {
    int year = 1, month = 1, day = 1;     ///< month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0; ///< 24-hour clock

    auto operator<=>(const DateTime&) const = default;

    /// The day at midnight, or nullopt when year/month/day do not name a real calendar day
    /// (month 13, 30 February, year 0 or below).
    static std::optional<DateTime> date(int year, int month, int day);
    /// The earliest value: no real date compares earlier.
    static constexpr DateTime earliest() { return {}; }
    /// "YYYY-MM-DD HH:MM:SS", for logs.
    std::string toString() const;
};

} // namespace host
