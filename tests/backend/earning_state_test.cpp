// The earning state survives restarts exactly as it was saved, is written once per change burst,
// keeps a damaged save instead of crashing or losing it, and only an accepted login replaces the
// saved token and balances.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/save_fixture.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/scene/node.h"

namespace {

constexpr const char* kSaveKey = "OSOSDataSave";

class EarningStateTest : public SaveEngineTest {
protected:
    EarningStateTest() { SetZone("UTC"); }

    // A fresh store as the next run of the game makes it: a new engine, a new singleton, Init.
    OSDataManager& Restart() {
        StartEngine(clock->UnixMs() + kHour);
        OSDataManager& store = OSDataManager::Instance();
        store.Init();
        return store;
    }
    OSDataManager& Started() {
        OSDataManager& store = OSDataManager::Instance();
        store.Init();
        return store;
    }
    std::string Saved() const { return prefs->GetString(kSaveKey); }
};

TEST_F(EarningStateTest, FirstRunHoldsInitialValuesAndWritesOnlyAfterAChange) {
    OSDataManager& store = Started();
    EXPECT_FALSE(store.access_token().has_value());
    EXPECT_FALSE(store.HasAccessToken());
    EXPECT_FALSE(store.ADStrategyResponseData().has_value());
    EXPECT_FALSE(store.mIsDirty);
    store.CheckSave();
    EXPECT_EQ(Saved(), "");

    // The same value again still counts as a change.
    store.SetPassLvNotShowADNum(store.PassLvNotShowADNum());
    EXPECT_TRUE(store.mIsDirty);
    store.CheckSave();
    EXPECT_FALSE(store.mIsDirty);
    // Every field in its order; what is missing goes out as its initial value.
    const std::string strategy =
        R"({"code":"","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"earningSwitch":0,"dsaSw":0,)"
        R"("interactiveAdUrl":"","groupLink":"","adConf":{"IRONSOURCE":[],"MAX_ID":{"BANNER":[],"REWARDED_VIDEO":[],)"
        R"("INTERSTITIAL":[],"SPLASH":[]},"TOPON_ID":{"BANNER":[],"REWARDED_VIDEO":[],"INTERSTITIAL":[],"SPLASH":[]},)"
        R"("maxAppKey":"","ironSourceAppKey":"","topOnAppKey":"","topOnAppId":"","blockAdSource":{"TOPON":)"
        R"({"adSourceIds":[]}},"bidFactor":{"REWARDED_VIDEO":0.0,"INTERSTITIAL":0.0}},"stopSubAdSrc":[]}})";
    EXPECT_EQ(
        Saved(),
        R"({"access_token":"","st":0,"udCoin":0,"udAmount":0.0,"cid":"","aDStrategyResponseData":)" +
            strategy +
            R"(,"passLvNotShowADNum":0,"failNum_Ad":0,"resetNum_Ad":0,"isTutorial_WithDraw":false,)"
            R"("isRate":false,"isLogin":false,"isFistLookAd":false,"tenjinConnectCount":0,)"
            R"("maxAppKey":"","topOnAppKey":"","loginRecordStrategy":false,"withdrawalCount":0,"smdid":""})");
}

TEST_F(EarningStateTest, AFreshStoreReadsWhatThePreviousRunSaved) {
    struct Field {
        const char* name;
        std::function<void(OSDataManager&)> set;
        std::function<bool(OSDataManager&)> holds;
    };
    ADStrategyResponseData strategy;
    strategy.data.earningSwitch = 1;
    strategy.data.adConf.maxAppKey = "max-key";
    const std::vector<Field> fields = {
        {"token", [](auto& s) { s.SetAccess_token("tok-1"); },
         [](auto& s) { return s.access_token() == "tok-1"; }},
        {"udCoin", [](auto& s) { s.SetUdCoin(1200); }, [](auto& s) { return s.udCoin() == 1200; }},
        {"udAmount", [](auto& s) { s.SetUdAmount(0.35f); }, [](auto& s) { return s.udAmount() == 0.35f; }},
        {"pacing", [](auto& s) { s.SetPassLvNotShowADNum(3); },
         [](auto& s) { return s.PassLvNotShowADNum() == 3; }},
        {"flags",
         [](auto& s) {
             s.SetIsLogin(true);
             s.SetIsFistLookAd(true);
             s.SetIsTutorial_WithDraw(true);
         },
         [](auto& s) { return s.IsLogin() && s.IsFistLookAd() && s.IsTutorial_WithDraw() && !s.IsRate(); }},
        {"keys", [](auto& s) { s.SetTopOnAppKey("top"); }, [](auto& s) { return s.TopOnAppKey() == "top"; }},
        {"query id", [](auto& s) { s.SetSmDid("q-9"); }, [](auto& s) { return s.SmDid() == "q-9"; }},
        {"strategy", [&](auto& s) { s.SetADStrategyResponseData(strategy); },
         [](auto& s) {
             auto& held = s.ADStrategyResponseData();
             return held && held->data.earningSwitch == 1 && held->data.adConf.maxAppKey == "max-key";
         }},
    };
    OSDataManager& first = Started();
    for (const Field& field : fields) field.set(first);
    const std::string id = first.cid();
    first.CheckSave();

    OSDataManager& next = Restart();
    EXPECT_NE(&next, &first);
    EXPECT_FALSE(next.mIsDirty);
    for (const Field& field : fields) EXPECT_TRUE(field.holds(next)) << field.name;
    EXPECT_EQ(next.cid(), id);
}

TEST_F(EarningStateTest, WhatWasMissingWhenSavedComesBackPresent) {
    OSDataManager& first = Started();
    first.SetAccess_token(std::nullopt);  // a re-login was under way
    first.CheckSave();

    OSDataManager& next = Restart();
    // The empty token lets requests go on; the strategy reads as switched off.
    EXPECT_EQ(next.access_token(), "");
    EXPECT_TRUE(next.HasAccessToken());
    ASSERT_TRUE(next.ADStrategyResponseData().has_value());
    EXPECT_EQ(next.ADStrategyResponseData()->data.earningSwitch, 0);
}

TEST_F(EarningStateTest, ChangesOfOneFrameAreWrittenOnce) {
    OSDataManager& store = Started();
    store.SetUdCoin(5);
    store.SetWithdrawalCount(1);
    store.CheckSave();
    ASSERT_NE(Saved().find(R"("withdrawalCount":1)"), std::string::npos);
    prefs->SetString(kSaveKey, "written elsewhere");
    store.CheckSave();
    EXPECT_EQ(Saved(), "written elsewhere");
}

TEST_F(EarningStateTest, DamagedSaveIsReportedKeptAsideAndLosesNothing) {
    struct Case {
        const char* text;
        const char* why;
    };
    for (auto [text, why] : {Case{"{\"udCoin\": 12", "not JSON"},
                             {"[1, 2]", "not a JSON object"},
                             {R"({"udCoin": "many"})", "expected a number"},
                             {R"({"udCoin": 1e20})", "out of range"}}) {
        SCOPED_TRACE(text);
        prefs->DeleteAll();
        prefs->SetString(kSaveKey, text);
        logLines.clear();
        OSDataManager::Destroy();
        OSDataManager& store = OSDataManager::Instance();
        store.Init();
        EXPECT_FALSE(store.Load());
        EXPECT_EQ(store.udCoin(), 0);
        EXPECT_TRUE(Logged(kSaveKey));
        EXPECT_TRUE(Logged(why));
        // The next save replaces the bad text, which stays kept aside.
        store.SetUdCoin(7);
        store.CheckSave();
        EXPECT_NE(Saved().find(R"("udCoin":7)"), std::string::npos);
        bool keptAside = false;
        const nlohmann::ordered_json all = prefs->ToJson();
        for (auto& [key, value] : all.items())
            keptAside |= key.rfind(std::string(kSaveKey) + ".damaged-", 0) == 0 && value == text;
        EXPECT_TRUE(keptAside);
    }
}

TEST_F(EarningStateTest, TextThatCannotBeWrittenKeepsTheLastSave) {
    OSDataManager& store = Started();
    store.SetSmDid("good");
    store.CheckSave();
    const std::string good = Saved();
    store.SetSmDid("bad\xff\xfe");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Saved(), good);
    EXPECT_TRUE(Logged("not saved"));
}

LoginResponseData Answer(const char* code, const char* token) {
    LoginResponseData answer;
    answer.code = code;
    answer.st = 1'710'000'000'555;
    answer.data.accessToken = token;
    answer.data.udCoin = 900;
    answer.data.udAmount = 1.25f;
    answer.data.currencyCode = "IDR";
    answer.data.countryCode = "ID";
    return answer;
}

TEST_F(EarningStateTest, OnlyAnAcceptedLoginReplacesTokenAndBalances) {
    struct Case {
        const char* code;
        const char* token;
        bool accepted;
    };
    for (auto [code, token, accepted] : {Case{"2000", "tok-new", true},
                                         {"4001", "tok-new", false},
                                         {"4100", "tok-new", false},
                                         {"2000", "", false},
                                         {"", "", false}}) {
        SCOPED_TRACE(std::string(code) + "/" + token);
        StartEngine(clock->UnixMs());
        prefs->DeleteAll();
        OSDataManager& store = Started();
        store.SetAccess_token("tok-old");
        store.SetUdCoin(40);
        store.SetUdAmount(0.5f);
        store.CheckSave();
        engine::Node* node = engine::Node::Create(OSGameManager::kNodeName);
        OSGameManager* manager = node->AddComponent<OSGameManager>();
        ASSERT_EQ(OSGameManager::I(), manager);

        const LoginResponseData answer = Answer(code, token);
        EXPECT_EQ(store.TakeLoginToken(answer), accepted);
        manager->SetLoginResponseData(answer);
        EXPECT_EQ(manager->loginResponseData().code, code);
        EXPECT_EQ(manager->st, answer.st);
        EXPECT_EQ(store.mIsDirty, accepted);
        EXPECT_EQ(manager->currencyCode, accepted ? "IDR" : "CNY");
        EXPECT_EQ(manager->countrycode, accepted ? "ID" : "");
        store.CheckSave();

        OSDataManager& next = Restart();
        EXPECT_EQ(next.access_token(), accepted ? "tok-new" : "tok-old");
        EXPECT_EQ(next.udCoin(), accepted ? 900 : 40);
        EXPECT_EQ(next.udAmount(), accepted ? 1.25f : 0.5f);
    }
}

TEST_F(EarningStateTest, ClientIdIsMadeOnceFromClockHostAndFourRandomCharacters) {
    OSDataManager& store = Started();
    const int64_t ticks = (clock->UnixMs() + 62'135'596'800'000) * 10'000;
    const std::string id = store.cid();
    const std::regex form("homeId_" + std::to_string(ticks) + "_[^_]+_[a-zA-Z0-9]{4}");
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    EXPECT_FALSE(store.mIsDirty);
    EXPECT_EQ(store.cid(), id);

    // Made afresh on every call, and the record keeps its own.
    std::vector<std::string> made;
    for (int i = 0; i < 4; ++i) made.push_back(OSDataManager::GetCid("ignored"));
    for (size_t i = 1; i < made.size(); ++i) EXPECT_NE(made[i], made[i - 1]);
    EXPECT_EQ(store.Data().cid, id);
}

TEST_F(EarningStateTest, EarningManagerStartsWithItsInitialValues) {
    OSGameManager* manager = engine::Node::Create(OSGameManager::kNodeName)->AddComponent<OSGameManager>();
    EXPECT_EQ(manager->currencyCode, "CNY");
    EXPECT_EQ(manager->countrycode, "");
    EXPECT_FALSE(manager->earningSwitch);
    EXPECT_EQ(manager->st, 0);
    EXPECT_TRUE(manager->IsGainReward);
    EXPECT_EQ(manager->adRewardTenjinList, (std::vector<int32_t>{1, 5, 10, 15, 20, 30}));
    EXPECT_EQ(manager->adRewardTenjin, 0);
    EXPECT_FALSE(manager->WithdrawalInfoResponseData().has_value());

    // The flag cache keeps one logo per address.
    SpriteData& country = manager->SpriteDataOf("ID");
    engine::Sprite logo;
    logo.name = "https://cdn/pay/a.png";
    EXPECT_TRUE(country.AddLogo(logo));
    EXPECT_FALSE(country.AddLogo(logo));
    EXPECT_EQ(manager->SpriteDataOf("ID").spritePay.size(), 1u);
}

}  // namespace
