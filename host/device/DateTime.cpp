/*
 * Checks calendar dates against the Gregorian leap-year rule and formats them for logs.
 */
#include "host/device/DateTime.h"

#include <cstdio>

namespace host {

namespace {

bool isLeapYear(int y) {
    // 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

std::optional<DateTime> DateTime::date(int year, int month, int day) {
    // The month range must be tested before daysInMonth, which indexes its table with month - 1.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return DateTime{year, month, day, 0, 0, 0};
}

std::string DateTime::toString() const {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

} // namespace host
