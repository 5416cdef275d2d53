#pragma once
// The seven-day sign-in: once per local calendar day the player claims the next day of a seven-day
// cycle. Skipped days are not lost, and after the seventh day the cycle starts again at day 1.
// The rewards belong to the sign-in window, which pays them before it records the claim here.
#include <cstdint>
#include <string_view>

#include "app/save_manager.h"
#include "engine/platform/local_time.h"
#include "engine/scene/type_info.h"
#include "utils/singleton.h"

/// The saved sign-in progress.
struct SignData {
    static constexpr const char* kTypeName = "SignData";
    /// UTC milliseconds of the first local midnight after the last claim; -1 when nothing was ever
    /// claimed.
    int64_t nextSignTime = -1;
    /// Index (0 = day 1) of the last claimed day of the current cycle; -1 when none is claimed.
    int32_t signDays = -1;

    static void Describe(engine::TypeInfo<SignData>& type) {
        type.Field("nextSignTime", &SignData::nextSignTime).Field("signDays", &SignData::signDays);
    }
};

/// What a sign-in day gives.
enum class E_SignAwardType : int32_t {
    Other = 0,
    propKnife = 1,
    propRainbow = 2,
    propBomb_Circle = 3,
    propPosition = 4,
    Coins = 5,
};

/// One reward of a sign-in day, as the sign-in window's table lists them.
class SignInItemData {
public:
    SignInItemData(E_SignAwardType type, int32_t num) : m_type(type), m_num(num) {}

    E_SignAwardType m_Type() const { return m_type; }
    int32_t m_Num() const { return m_num; }

private:
    E_SignAwardType m_type;
    int32_t m_num;
};

class SignInManager : public KluvUtils::Singleton<SignInManager> {
public:
    static constexpr const char* SAVE_KEY = "SignInManager";
    /// The length of the cycle.
    static constexpr int32_t signMaxDay = 7;

    /// State of a day as GetSignState gives it.
    static constexpr int kStateLater = 0;
    static constexpr int kStateClaimed = 1;
    static constexpr int kStateOpen = 2;
    static constexpr int kStateOutside = 3;

    SignData mData;
    bool mIsDirty = false;
    /// The automatic opening of the sign-in window is still due in this run.
    bool AlreadyShowSignIn = false;
    /// Today's claim is made. Worked out at start-up and by a claim; never saved, so a run that
    /// crosses local midnight keeps the claim closed until the next start-up.
    bool mIsSignedToday = false;

    /// The start-up step: Init, then the automatic opening becomes due, then the game-day check.
    void InitBegin();
    /// Load, then whether today is claimed, then the restart of a finished cycle.
    void Init();
    void CheckTodaySignState();
    /// A finished cycle (all seven days claimed) restarts at day 1 once the next claim is open.
    void ResetSign();
    /// A new game day only causes the record to be rewritten.
    void CheckWhenNewDay();
    void CheckSave();

    /// 1 claimed, 2 open now, 3 outside the cycle, 0 a later day. A day index below 0 or past the
    /// cycle is outside it whatever the record says.
    int GetSignState(int32_t day) const;
    /// Records the claim of the next day; the caller opens the claim only in state 2. Past the
    /// end of the cycle it does nothing.
    void SignDirty();
    bool IsSignedToday() const { return mIsSignedToday; }
    int32_t signDays() const { return mData.signDays; }

    /// Developer shortcut: as if the open day had been claimed and the next day had begun.
    void TestNextDay();
    void CheckSignIn() { AlreadyShowSignIn = true; }
    void DayResetData() { mIsDirty = true; }

    const SignData& Data() const { return mData; }
    bool IsDirty() const { return mIsDirty; }

    /// UTC milliseconds of a local date and time.
    static int64_t ConvertDateTimeToUtc_13(const engine::LocalDateTime& local);

    template <class T>
    void Load(std::string_view key, T& record) {
        SaveManager::Instance().Load(key, record);
    }
    template <class T>
    void Save(std::string_view key, const T& record) {
        SaveManager::Instance().Save(key, record);
    }
};
