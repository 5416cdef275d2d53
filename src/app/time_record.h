#pragma once
// The game-day clock: once per process, at start-up, it tells whether a new game day has begun
// since the last recorded one. A game day runs from one UTC midnight to the next.
#include <cstdint>

#include "engine/platform/local_time.h"
#include "engine/scene/type_info.h"
#include "utils/singleton.h"

/// The saved begin of the current game day.
struct TimeData {
    static constexpr const char* kTypeName = "TimeData";
    /// UTC milliseconds of the midnight that began the game day; -1 when none was ever recorded.
    int64_t lastGameDayBeginTime = -1;

    static void Describe(engine::TypeInfo<TimeData>& type) {
        type.Field("lastGameDayBeginTime", &TimeData::lastGameDayBeginTime);
    }
};

class TimeRecord : public KluvUtils::Singleton<TimeRecord> {
public:
    static constexpr const char* SAVE_KEY = "Time";
    static constexpr int64_t MillisecondsPerDay = 86'400'000;

    TimeData mData;
    bool mIsDirty = false;
    /// Raised by the start-up check on the first start of a game day; the start-up chain lowers it
    /// once every owner that resets daily state has read it.
    bool IsNewDay = false;

    /// Loads the record and runs the day check.
    void InitBegin();
    void Init();
    void CheckWhenNewDay();
    /// True when no day was ever recorded or the present moment lies past the recorded game day.
    /// A clock set back before the recorded day never counts as a new day.
    bool CheckIsNewDay() const;
    /// Records the begin of today's game day and marks the record dirty.
    void DayResetData();
    void CheckSave();
    void Load();
    void Save();
    /// A fresh record (no day recorded), marked dirty.
    void Clear();

    const TimeData& Data() const { return mData; }
    void SetData(const TimeData& data) { mData = data; }
    bool IsDirty() const { return mIsDirty; }
    void SetIsDirty(bool dirty) { mIsDirty = dirty; }

    /// The present moment in UTC milliseconds: the same on every device for the same instant. It
    /// reads the device's clock, not the network.
    static int64_t GetServerTime();
    /// The present local date and time.
    static engine::LocalDateTime GetNetTime();
    /// UTC milliseconds of a local date and time (13 digits for present dates).
    static int64_t ConvertDateTimeToUtc_13(const engine::LocalDateTime& local);
    /// The UTC midnight that begins the game day holding `unixMs`.
    static int64_t GameDayBegin(int64_t unixMs);
};

/// The same conversion on an object of its own, for code that reaches it that way.
class TimeCtrl : public KluvUtils::Singleton<TimeCtrl> {
public:
    int64_t ConvertDateTimeToUtc_13(const engine::LocalDateTime& local) const {
        return TimeRecord::ConvertDateTimeToUtc_13(local);
    }
};
