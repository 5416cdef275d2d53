#pragma once
// The backend's time stamps: whole Unix milliseconds, the form the servers compare with their own
// clock.
#include <chrono>
#include <cstdint>

class DateTimeExtend {
public:
    /// Milliseconds from 1970-01-01 00:00 UTC to the moment, the fraction rounded to the nearest
    /// (halves to even). Thirteen digits for present-day moments.
    static int64_t ConvertToUtc_13(std::chrono::system_clock::time_point dateTime);

    /// The wall clock now: the engine's while one runs, so that tests can set it.
    static std::chrono::system_clock::time_point Now();
};
