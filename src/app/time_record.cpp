/*
 * Decides whether the clock has moved into a later UTC day than the one on record. InitBegin loads
 * the record, then compares whole-day numbers; a new day raises IsNewDay, moves the record on and
 * marks it dirty. The day check itself writes nothing: CheckSave stores a dirty record through
 * SaveManager and lowers the flag.
 */
#include "app/time_record.h"

#include <ctime>

#include "app/save_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/engine.h"

namespace {

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 over 86400000
// gives -1, not 0, so a moment just before 1970 falls in the day that holds it.
int64_t FloorDiv(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

}  // namespace

void TimeRecord::InitBegin() {
    Init();
    CheckWhenNewDay();
}

void TimeRecord::Init() { Load(); }

void TimeRecord::CheckWhenNewDay() {
    if (CheckIsNewDay()) {
        IsNewDay = true;
        DayResetData();
    } else {
        IsNewDay = false;
    }
}

bool TimeRecord::CheckIsNewDay() const {
    if (mData.lastGameDayBeginTime == -1) return true;
    // Whole game days compared, so a begin that is not exactly a midnight still means its own day.
    return FloorDiv(GetServerTime(), MillisecondsPerDay) >
           FloorDiv(mData.lastGameDayBeginTime, MillisecondsPerDay);
}

void TimeRecord::DayResetData() {
    mData.lastGameDayBeginTime = GameDayBegin(GetServerTime());
    mIsDirty = true;
}

void TimeRecord::CheckSave() {
    if (!mIsDirty) return;
    mIsDirty = false;
    Save();
}

// A missing or invalid record leaves mData as it is, so a fresh object keeps its -1 and the day
// check reports a new day.
void TimeRecord::Load() { SaveManager::Instance().Load(SAVE_KEY, mData); }

void TimeRecord::Save() { SaveManager::Instance().Save(SAVE_KEY, mData); }

void TimeRecord::Clear() {
    mData = TimeData{};
    mIsDirty = true;
}

int64_t TimeRecord::GetServerTime() {
    if (engine::Engine::Exists()) return engine::Engine::Current().GetClock().UnixMs();
    return engine::SystemClock().UnixMs();
}

engine::LocalDateTime TimeRecord::GetNetTime() { return engine::ToLocalDateTime(GetServerTime()); }

int64_t TimeRecord::ConvertDateTimeToUtc_13(const engine::LocalDateTime& local) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    fields.tm_isdst = -1;  // let the zone's rules say whether summer time applies
    const std::time_t seconds = std::mktime(&fields);
    return static_cast<int64_t>(seconds) * 1000;
}

int64_t TimeRecord::GameDayBegin(int64_t unixMs) {
    return FloorDiv(unixMs, MillisecondsPerDay) * MillisecondsPerDay;
}
