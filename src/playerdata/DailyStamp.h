// The one rule of every daily limit and daily check: a count belongs to the UTC day stamped beside it, and any later
// day starts it afresh. Nothing resets at midnight; the screen or check that owns the count asks when it runs.
#pragma once

#include <string_view>

#include "engine/core/Engine.h"

// Whether today's UTC date is after the stamped day. A stamp that is empty or doesn't parse was long ago.
inline bool IsNewUtcDay(std::string_view stamp) {
    return UtcNow().CalendarDaysSince(DateTime::ParseOrLongAgo(stamp)) > 0;
}
