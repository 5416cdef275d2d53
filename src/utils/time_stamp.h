#pragma once
// Moments as milliseconds since 1970-01-01 00:00 on the device's local clock: the form in which
// progress records store and compare them.
#include <chrono>
#include <cstdint>

namespace KluvUtils {

class TimeStamp {
public:
    static constexpr int64_t MillisecondPerDay = 86'400'000;
    static constexpr int64_t MillisecondPerHour = 3'600'000;
    static constexpr int64_t MillisecondPerMinute = 60'000;
    static constexpr int64_t MillisecondPerSecond = 1'000;

    /// The local date and time now, counted as if 1970-01-01 00:00 were local too: the value
    /// includes the offset from UTC and moves with summer-time changes. Read from the engine's
    /// clock while an engine runs.
    static int64_t Now();
    /// Whole days of the same count.
    static int64_t Days();
    static std::chrono::milliseconds GetTimeSpan(int64_t milliseconds) {
        return std::chrono::milliseconds(milliseconds);
    }
    /// The local date and time that many milliseconds after 1970-01-01 00:00.
    static std::chrono::local_time<std::chrono::milliseconds> GetDateTime(int64_t milliseconds) {
        return std::chrono::local_time<std::chrono::milliseconds>(std::chrono::milliseconds(milliseconds));
    }
    /// Now minus the stamp.
    static int64_t GetTimeStampOffsetNow(int64_t stamp) { return Now() - stamp; }
};

}  // namespace KluvUtils
