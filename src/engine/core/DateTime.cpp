/*
 * Converts between milliseconds since 1970, calendar fields and text with std::chrono. Days are
 * found by rounding down, which keeps moments before 1970 on the right date: -1 ms belongs to
 * 1969-12-31, where plain division would give 1970-01-01.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

#include "engine/core/Math.h"

namespace {

using namespace std::chrono;

sys_time<milliseconds> TimePoint(int64_t millis) {
    return sys_time<milliseconds>(milliseconds(millis));
}

// A '0' in the pattern stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    // Texts of different lengths are never equal, so a match also fixes the length that NumberAt
    // relies on.
    return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? c >= '0' && c <= '9' : c == p; });
}

int NumberAt(std::string_view text, size_t start, size_t length) {
    int number = 0;
    // A date without a time has 10 characters, so the reads at 11, 14 and 17 are skipped and give
    // 0, midnight.
    if (start < text.size()) std::from_chars(text.data() + start, text.data() + start + length, number);
    return number;
}

}  // namespace

DateTime DateTime::FromUnixMillis(int64_t millis) {
    DateTime moment;
    moment.millis_ = millis;
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!Matches(text, "0000-00-00") && !Matches(text, "0000-00-00 00:00:00") &&
        !Matches(text, "0000-00-00T00:00:00Z")) {
        return std::nullopt;
    }
    const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
    const hours hour(NumberAt(text, 11, 2));
    const minutes minute(NumberAt(text, 14, 2));
    const seconds second(NumberAt(text, 17, 2));
    // The patterns check only digits, so 2026-02-30 and 24:00:00 get this far and are refused
    // here.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    return FromUnixMillis(milliseconds(sys_days(date).time_since_epoch() + hour + minute + second).count());
}

DateTime::Civil DateTime::ToCivil() const {
    const year_month_day date(floor<days>(TimePoint(millis_)));
    // Date() is never later than the moment, so this is 0 to 86399. For example, 34521 gives 9
    // hours, 35 minutes and 21 seconds.
    const int second = static_cast<int>((millis_ - Date().millis_) / 1000);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

DateTime DateTime::Date() const {
    return FromUnixMillis(milliseconds(floor<days>(TimePoint(millis_)).time_since_epoch()).count());
}

DateTime DateTime::PlusSeconds(double seconds) const {
    // A huge number of seconds ends at the limit of the range and doesn't wrap around.
    return FromUnixMillis(SaturatingAdd(millis_, Nearest(seconds * 1000)));
}

int DateTime::CalendarDaysSince(DateTime earlier) const {
    // Counts midnights, not spans of 24 hours: from 23:59 to 00:01 the next day is 1.
    return static_cast<int>((floor<days>(TimePoint(millis_)) - floor<days>(TimePoint(earlier.millis_))).count());
}

std::string DateTime::DateText() const {
    const Civil civil = ToCivil();
    return fmt::format("{:04}-{:02}-{:02}", civil.year, civil.month, civil.day);
}

std::string DateTime::Text() const {
    const Civil civil = ToCivil();
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(), civil.hour, civil.minute, civil.second);
}
