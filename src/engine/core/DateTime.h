// A moment in UTC, and the two fixed forms that dates are stored in. A new DateTime is the smallest there is,
// 0001-01-01, which the game takes as "long ago".
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    struct Civil {
        int year, month, day, hour, minute, second;
    };

    DateTime() = default;
    static DateTime FromUnixMillis(int64_t millis);
    int64_t UnixMillis() const { return millis_; }
    // "2026-01-05", "2026-01-05 09:00:00" or "2026-01-05T09:00:00Z".
    static std::optional<DateTime> Parse(std::string_view text);
    // For stored stamps: what is empty or doesn't parse was long ago.
    static DateTime ParseOrLongAgo(std::string_view text) { return Parse(text).value_or(DateTime()); }

    Civil ToCivil() const;
    // The midnight that began this day.
    DateTime Date() const;
    DateTime PlusSeconds(double seconds) const;
    // Both are negative when the other moment is the later one.
    double SecondsSince(DateTime earlier) const { return static_cast<double>(millis_ - earlier.millis_) / 1000; }
    int CalendarDaysSince(DateTime earlier) const;

    std::string DateText() const;  // 2026-01-05
    std::string Text() const;      // 2026-01-05 09:00:00

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t millis_ = -62'135'596'800'000;
};
