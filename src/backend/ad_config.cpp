/*
 * Loads the ad switches and keeps the counters behind the pacing rules. Counters go to the
 * attached store, or to an in-memory array while there is none.
 */
#include "backend/ad_config.h"

#include "engine/assets/resources.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/engine.h"

void AdConfig::Init() {
    engine::Resources* resources = engine::Resources::Current();
    // An absent asset is accepted silently; one that exists but cannot be read is reported below.
    if (!resources || !resources->Resolve(GameAdConfig::kPath, {".json"})) return;
    std::string error;
    auto json = resources->Json(GameAdConfig::kPath, &error);
    if (!json) {
        engine::Problems::Report(std::string("Configuration ") + GameAdConfig::kPath +
                                 " cannot be read: " + error);
        return;
    }
    GameAdConfig loaded;
    // A bad field is reported with its place; the others still count.
    engine::FromJson(*json, loaded, &error, GameAdConfig::kPath);
    asset_ = loaded;
}

void AdConfig::SetFailNum(int value) {
    // Strictly greater: with the lock at 5, a `next_level` of 5 records nothing and 6 does.
    if (adLockNum_ < NextLevel()) Save(AdCounterStore::Counter::Fail, value);
}

void AdConfig::SetResetNum(int value) {
    if (adLockNum_ < NextLevel()) Save(AdCounterStore::Counter::Reset, value);
}

bool AdConfig::IsCanShowPassLv() const {
    return nowPassLvNeedFailNum_ >= ShowPassLvNeedFailNum && NextLevel() != 1;
}

int AdConfig::Saved(AdCounterStore::Counter counter) const {
    // The array is indexed by the enum's value, so a new counter needs another slot in `unsaved_`.
    return store_ ? store_->Get(counter) : unsaved_[static_cast<int>(counter)];
}

void AdConfig::Save(AdCounterStore::Counter counter, int value) {
    if (store_) return store_->Set(counter, value);
    static bool warned = false;
    if (!warned) engine::Log::Warn("Ad counters have no store yet; they last only for this run");
    warned = true;
    unsaved_[static_cast<int>(counter)] = value;
}

int AdConfig::NextLevel() {
    engine::PreferenceStore* prefs = engine::Engine::Exists() ? engine::Engine::Current().Prefs() : nullptr;
    // Missing preferences count as level 0, which is below the lock, so fail and reset counts are
    // then not recorded.
    return prefs ? prefs->GetInt("next_level", 0) : 0;
}
