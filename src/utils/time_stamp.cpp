#include "utils/time_stamp.h"

#include "engine/platform/clock.h"
#include "engine/platform/local_time.h"
#include "engine/scene/engine.h"

namespace KluvUtils {
namespace {

int64_t UnixMsNow() {
    if (engine::Engine::Exists()) return engine::Engine::Current().GetClock().UnixMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int64_t TimeStamp::Now() {
    const int64_t utc = UnixMsNow();
    return utc + engine::UtcOffsetSeconds(utc) * MillisecondPerSecond;
}

int64_t TimeStamp::Days() {
    // Floor, so that a moment before 1970 still falls on its own day.
    const int64_t now = Now();
    return now / MillisecondPerDay - (now % MillisecondPerDay < 0 ? 1 : 0);
}

}  // namespace KluvUtils
