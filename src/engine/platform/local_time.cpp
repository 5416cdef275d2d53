#include "engine/platform/local_time.h"

#include <ctime>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// tzset() every time so a changed TZ (as tests and long-running sessions may see) is picked up.
std::tm LocalTm(int64_t unixSeconds) {
    tzset();
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) gmtime_r(&t, &tm);
    return tm;
}

}  // namespace

int64_t UtcOffsetSeconds(int64_t unixMs) { return LocalTm(FloorDiv(unixMs, 1000)).tm_gmtoff; }

int64_t LocalDayNumber(int64_t unixMs) {
    const int64_t seconds = FloorDiv(unixMs, 1000);
    return FloorDiv(seconds + LocalTm(seconds).tm_gmtoff, kSecondsPerDay);
}

int64_t NextLocalMidnightUnixMs(int64_t unixMs) {
    const int64_t seconds = FloorDiv(unixMs, 1000);
    std::tm tm = LocalTm(seconds);
    tm.tm_mday += 1;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;  // let the library decide whether summer time applies on the new day
    const std::time_t next = std::mktime(&tm);
    // Zones where midnight itself is skipped resolve to the first instant that exists; anything
    // that still fails to land ahead falls back to a plain day.
    if (next == static_cast<std::time_t>(-1) || static_cast<int64_t>(next) <= seconds)
        return (seconds + kSecondsPerDay) * 1000;
    return static_cast<int64_t>(next) * 1000;
}

LocalDateTime ToLocalDateTime(int64_t unixMs) {
    const std::tm tm = LocalTm(FloorDiv(unixMs, 1000));
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

}  // namespace engine
