#pragma once
// How often the game offers ads between levels, and the counters those rules count with.
#include <optional>

#include "backend/game_ad_config.h"
#include "utils/singleton.h"

/// The three counters that must outlast a run; the earning state store keeps them.
class AdCounterStore {
public:
    enum class Counter { PassLvNotShowAD, Fail, Reset };
    virtual ~AdCounterStore() = default;
    virtual int Get(Counter counter) const = 0;
    /// Marks the store for its next save.
    virtual void Set(Counter counter, int value) = 0;
};

class AdConfig : public KluvUtils::Singleton<AdConfig> {
public:
    /// Loads the switches asset; when it is absent nothing changes.
    void Init();
    bool HasAsset() const { return asset_.has_value(); }

    /// A pacing switch: the loaded asset's value, else the fallback. Writing sets only the fallback.
    template <class V>
    V Switch(V GameAdConfig::* field) const {
        return (asset_ ? *asset_ : fallback_).*field;
    }
    template <class V>
    void SetSwitch(V GameAdConfig::* field, V value) {
        fallback_.*field = value;
    }

    /// Where the saved counters live; null until the earning state is up, and then they are held
    /// only for this run.
    void SetCounterStore(AdCounterStore* store) { store_ = store; }

    int PassLvNum() const { return passLvNum_; }
    void AddPassLvNum() { ++passLvNum_; }
    void ClearPassLvNum() { passLvNum_ = 0; }
    int PassLvInterstitialNum() const { return passLvInterstitialNum_; }
    void AddPassLvInterstitialNum() { ++passLvInterstitialNum_; }
    void ClearPassLvInterstitialNum() { passLvInterstitialNum_ = 0; }
    /// The level from which fail and reset counts are recorded.
    int ADLockNum() const { return adLockNum_; }
    int NowPassLvNeedFailNum() const { return nowPassLvNeedFailNum_; }
    void SetNowPassLvNeedFailNum(int value) { nowPassLvNeedFailNum_ = value; }

    /// Levels passed since the last rewarded ad.
    int PassLvNotShowADNum() const { return Saved(AdCounterStore::Counter::PassLvNotShowAD); }
    void SetPassLvNotShowADNum(int value) { Save(AdCounterStore::Counter::PassLvNotShowAD, value); }
    int FailNum() const { return Saved(AdCounterStore::Counter::Fail); }
    /// Recorded only once the player is past the lock level.
    void SetFailNum(int value);
    int ResetNum() const { return Saved(AdCounterStore::Counter::Reset); }
    void SetResetNum(int value);

    bool PassLvNeedShowRBAD() const { return PassLvNotShowADNum() >= 2 && PassLvShowRBAD; }
    bool FailNumNeedShowAD() const { return FailNum() >= 3 && FailNeedShowAD; }
    bool ResetNumNeedShowAD() const { return ResetNum() >= 3 && ResetNeedShowAD; }
    bool ShowPassLvInterstitial() const {
        return passLvInterstitialNum_ >= Switch(&GameAdConfig::passLv_interstitial_interval);
    }
    bool IsCanShowPassLv() const;

    bool NotShowPassLvInterstitial = false;
    bool PassLvShowRBAD = true;
    bool FailNeedShowAD = true;
    bool ResetNeedShowAD = true;
    int ShowPassLvNeedFailNum = 1;

private:
    int Saved(AdCounterStore::Counter counter) const;
    void Save(AdCounterStore::Counter counter, int value);
    static int NextLevel();

    std::optional<GameAdConfig> asset_;
    GameAdConfig fallback_;
    AdCounterStore* store_ = nullptr;
    int unsaved_[3] = {0, 0, 0};
    int passLvNum_ = 0;
    int passLvInterstitialNum_ = 0;
    int adLockNum_ = 5;
    int nowPassLvNeedFailNum_ = 0;
};
