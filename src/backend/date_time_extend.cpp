/*
 * Reads the current time and turns time points into whole Unix milliseconds. The engine's clock
 * already counts whole milliseconds, so a moment taken from it passes through the conversion
 * unchanged.
 */
#include "backend/date_time_extend.h"

#include "engine/platform/clock.h"
#include "engine/scene/engine.h"

// Ties in numbers: 1.5 ms gives 2, and 2.5 ms gives 2 as well.
int64_t DateTimeExtend::ConvertToUtc_13(std::chrono::system_clock::time_point dateTime) {
    // std::chrono::round breaks ties towards the even neighbour.
    return std::chrono::round<std::chrono::milliseconds>(dateTime.time_since_epoch()).count();
}

std::chrono::system_clock::time_point DateTimeExtend::Now() {
    if (!engine::Engine::Exists()) return std::chrono::system_clock::now();
    const std::chrono::milliseconds unixMs(engine::Engine::Current().GetClock().UnixMs());
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(unixMs));
}
