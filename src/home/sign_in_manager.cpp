#include "home/sign_in_manager.h"

#include "app/time_record.h"
#include "engine/platform/log.h"

void SignInManager::InitBegin() {
    Init();
    AlreadyShowSignIn = true;
    CheckWhenNewDay();
}

void SignInManager::Init() {
    Load(SAVE_KEY, mData);
    CheckTodaySignState();
    ResetSign();
}

void SignInManager::CheckTodaySignState() {
    if (mData.nextSignTime == -1) {
        mIsSignedToday = false;
        return;
    }
    // The instant itself rather than a round trip through the local calendar, which would lose the
    // milliseconds and could not tell the two passes of a repeated summer-time hour apart.
    mIsSignedToday = TimeRecord::GetServerTime() < mData.nextSignTime;
}

void SignInManager::ResetSign() {
    if (mIsSignedToday) return;
    // A record edited by hand may hold a day past the cycle or below -1; both restart the cycle
    // rather than leave the player with nothing to claim for ever.
    if (mData.signDays >= signMaxDay - 1 || mData.signDays < -1) {
        mData.signDays = -1;
        mIsDirty = true;
    }
}

void SignInManager::CheckWhenNewDay() {
    if (TimeRecord::I().IsNewDay) mIsDirty = true;
}

void SignInManager::CheckSave() {
    if (!mIsDirty) return;
    mIsDirty = false;
    Save(SAVE_KEY, mData);
}

int SignInManager::GetSignState(int32_t day) const {
    if (day < 0 || day > signMaxDay - 1) return kStateOutside;
    if (day <= mData.signDays) return kStateClaimed;
    if (day == mData.signDays + 1 && !mIsSignedToday) return kStateOpen;
    return kStateLater;
}

void SignInManager::SignDirty() {
    if (mData.signDays + 1 > signMaxDay - 1) {
        engine::Log::Warn("SignInManager: no day left to claim in the cycle ({})", mData.signDays);
        return;
    }
    mData.signDays += 1;
    mData.nextSignTime = engine::NextLocalMidnightUnixMs(TimeRecord::GetServerTime());
    mIsSignedToday = true;
    mIsDirty = true;
}

void SignInManager::TestNextDay() {
    const int32_t next = mData.signDays + 1;
    mData.signDays = next >= signMaxDay - 1 ? -1 : next;
    mData.nextSignTime = -1;
    mIsSignedToday = false;
    mIsDirty = true;
}

int64_t SignInManager::ConvertDateTimeToUtc_13(const engine::LocalDateTime& local) {
    return TimeRecord::ConvertDateTimeToUtc_13(local);
}
