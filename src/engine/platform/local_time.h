#pragma once
// Local calendar time in the process's time zone (TZ), for rules that turn over at local midnight.
#include <cstdint>

namespace engine {

/// Offset of local time from UTC at that instant, in seconds (east positive, summer time included).
int64_t UtcOffsetSeconds(int64_t unixMs);

/// Days since 1970-01-01 in local time: equal for two instants exactly when they share a local date.
int64_t LocalDayNumber(int64_t unixMs);

/// The first instant of the next local day, in Unix milliseconds; correct across summer-time changes.
int64_t NextLocalMidnightUnixMs(int64_t unixMs);

struct LocalDateTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..60
    int weekday = 4;  // 0 = Sunday
};

LocalDateTime ToLocalDateTime(int64_t unixMs);

}  // namespace engine
