#include "backend/os_data_manager.h"

#include <unistd.h>

#include <array>

#include "app/save_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "utils/time_stamp.h"

namespace {

// The clock the client id counts in: 100-nanosecond steps since 0001-01-01 00:00.
constexpr int64_t kMsFromYearOneTo1970 = 62'135'596'800'000;
constexpr int64_t kTicksPerMs = 10'000;

constexpr std::string_view kIdAlphabet = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890";

std::string HostName() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "localhost";
    return name.data();
}

int RandomBelow(int count) {
    if (engine::Engine::Exists()) return engine::Engine::Current().Random().Range(0, count);
    static engine::RandomSource fallback(static_cast<uint64_t>(KluvUtils::TimeStamp::Now()));
    return fallback.Range(0, count);
}

}  // namespace

void OSDataManager::Init() {
    if (!mData) mData.emplace();
    Load();
}

bool OSDataManager::Load() {
    OSDataSave loaded = mData.value_or(OSDataSave{});
    if (!SaveManager::Instance().Load(SAVE_KEY, loaded)) return false;
    mData = std::move(loaded);
    return true;
}

bool OSDataManager::Save() {
    try {
        SaveManager::Instance().Save(SAVE_KEY, Data());
        return true;
    } catch (const nlohmann::ordered_json::exception& error) {
        // A text that is not UTF-8 (the native layer's ids are not checked) cannot become JSON.
        // The last good save stays; no value is logged, the record holds the token.
        engine::Log::Error("Earning state not saved, the last save is kept: {}", error.what());
        return false;
    }
}

void OSDataManager::CheckSave() {
    if (!mIsDirty) return;
    mIsDirty = false;
    Save();
}

OSDataSave& OSDataManager::Data() {
    if (!mData) {
        // A reader before start-up is a fault in the caller, not a reason to crash the game.
        engine::Log::Error("Earning state read before it was loaded; a blank record stands in");
        mData.emplace();
    }
    return *mData;
}

const std::string& OSDataManager::cid() {
    OSDataSave& data = Data();
    if (data.cid.empty()) data.cid = GetCid();
    return data.cid;
}

std::string OSDataManager::GetCid(const std::string&) {
    const int64_t ticks = (KluvUtils::TimeStamp::Now() + kMsFromYearOneTo1970) * kTicksPerMs;
    std::string id = "homeId_" + std::to_string(ticks) + "_" + HostName() + "_";
    for (int i = 0; i < 4; ++i) id += kIdAlphabet[RandomBelow(static_cast<int>(kIdAlphabet.size()))];
    return id;
}

bool OSDataManager::IsAcceptedLogin(const LoginResponseData& answer) {
    return answer.code == "2000" && !answer.data.accessToken.empty();
}

bool OSDataManager::TakeLoginToken(const LoginResponseData& answer) {
    if (!IsAcceptedLogin(answer)) return false;
    SetAccess_token(answer.data.accessToken);
    return true;
}

bool OSDataManager::TakeLoginBalances(const LoginResponseData& answer) {
    if (!IsAcceptedLogin(answer)) return false;
    SetUdCoin(answer.data.udCoin);
    SetUdAmount(answer.data.udAmount);
    return true;
}

void OSDataManager::SetAccess_token(std::optional<std::string> token) {
    Set(Data().access_token, std::move(token));
}

void OSDataManager::SetADStrategyResponseData(std::optional<::ADStrategyResponseData> value) {
    Set(Data().aDStrategyResponseData, std::move(value));
}
