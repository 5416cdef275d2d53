#pragma once
// The earning manager on a simulated clock against a scripted backend: each call answers a frame
// later with the next scripted answer (none when the script is empty), can be held back, or can
// end with an unreadable answer. The native ad layer is a recording stand-in, and so is the
// analytics service.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/save_fixture.h"
#include "backend/analytics_manager.h"
#include "backend/bridges/as_ad_bridge.h"
#include "backend/http/i_http_wrapper.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/async/waits.h"
#include "engine/java/java_interop.h"
#include "engine/scene/node.h"

namespace earning_test {

template <class R>
struct Script {
    std::deque<std::optional<R>> answers;
    /// While set, calls wait.
    bool held = false;
    /// The next call ends with an error, as an answer that cannot be decrypted does.
    bool unreadable = false;
    int calls = 0;

    engine::Task<std::optional<R>> Answer() {
        ++calls;
        co_await engine::NextFrame();
        co_await engine::Until([this] { return !held; });
        if (unreadable) {
            // It stands in for the next scripted answer.
            if (!answers.empty()) answers.pop_front();
            unreadable = false;
            throw std::runtime_error("the answer is not Base64");
        }
        if (answers.empty()) co_return std::nullopt;
        std::optional<R> answer = std::move(answers.front());
        answers.pop_front();
        co_return answer;
    }
};

class FakeBackend final : public IHttpWrapper {
public:
    Script<LoginResponseData> login;
    Script<ADStrategyResponseData> strategy;
    Script<WithdrawalInfoResponseData> withdrawalInfo;
    Script<ProductReferralResponseData> referral;
    Script<RewardResponseData> reward;
    std::vector<std::string> strategyScenes;
    std::vector<PushRecord> pushes;

    engine::Task<std::optional<LoginResponseData>> Login() override { return login.Answer(); }
    engine::Task<std::optional<ADStrategyResponseData>> Strategy(ADStrategyRequestData data) override {
        strategyScenes.push_back(data.scene);
        return strategy.Answer();
    }
    engine::Task<std::optional<WithdrawalInfoResponseData>> WithdrawalInfo() override {
        return withdrawalInfo.Answer();
    }
    engine::Task<std::optional<ProductReferralResponseData>> ProductReferral() override {
        return referral.Answer();
    }
    engine::Task<std::optional<RewardResponseData>> Reward(RewardRequestData) override {
        return reward.Answer();
    }
    engine::Task<void> Push(PushRecord data) override {
        pushes.push_back(std::move(data));
        co_return;
    }

    engine::Task<std::optional<InfoResponseData>> GetUserInfo() override {
        return Nothing<InfoResponseData>();
    }
    engine::Task<std::optional<ChangeCountryResponseListData>> GetChangeCountryList() override {
        return Nothing<ChangeCountryResponseListData>();
    }
    engine::Task<std::optional<ChangeCountryResponseData>> ChangeCountry(ChangeCountryRequestData) override {
        return Nothing<ChangeCountryResponseData>();
    }
    engine::Task<std::optional<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData) override {
        return Nothing<WithdrawalResponseData>();
    }
    engine::Task<std::optional<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData) override {
        return Nothing<WithdrawalRecordResponseData>();
    }
    engine::Task<std::optional<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() override {
        return Nothing<WithdrawalOrderQueryResponseData>();
    }
    engine::Task<std::optional<IpInfoResponseData>> IpInfo() override {
        return Nothing<IpInfoResponseData>();
    }

private:
    template <class R>
    static engine::Task<std::optional<R>> Nothing() {
        ADD_FAILURE() << "the earning manager made a call it has no business making";
        co_return std::nullopt;
    }
};

/// Plays the native ad layer's Java side: it records the ad configurations handed to it.
class NativeAdLayer final : public engine::java::Runtime {
public:
    std::vector<nlohmann::ordered_json> adConfigs;

    engine::java::Value CallStatic(std::string_view, std::string_view method,
                                   const engine::java::Args&) override {
        if (method == "getInstance") return std::make_shared<Recorder>(*this);
        return {};
    }
    engine::java::Value GetStatic(std::string_view, std::string_view) override {
        return std::make_shared<Recorder>(*this);
    }
    engine::java::ObjectRef New(std::string_view, const engine::java::Args&) override {
        return std::make_shared<Recorder>(*this);
    }
    engine::java::ObjectRef Proxy(std::string_view, engine::java::ProxyHandler) override {
        return std::make_shared<Recorder>(*this);
    }

private:
    struct Recorder final : engine::java::Object {
        explicit Recorder(NativeAdLayer& layer) : layer(layer) {}
        std::string ClassName() const override { return "stand-in"; }
        engine::java::Value Call(std::string_view method, const engine::java::Args& args) override {
            if (method == "initAdConfig" && !args.empty())
                layer.adConfigs.push_back(nlohmann::ordered_json::parse(std::get<std::string>(args[0])));
            if (method == "isAdReady") return false;
            return {};
        }
        NativeAdLayer& layer;
    };
};

/// Keeps the names and properties of every event and user property the game sends.
class RecordingAnalytics final : public AnalyticsSdk {
public:
    struct Sent {
        std::string what;  // an event name, or "user" for user properties
        AnalyticsProperties properties;
    };
    explicit RecordingAnalytics(std::vector<Sent>& sent) : sent_(sent) {}
    void Start(const std::string&, const std::string&) override {}
    void SetDistinctId(const std::string&) override {}
    void Login(const std::string&) override {}
    void SetSuperProperties(const AnalyticsProperties&) override {}
    void EnableAutoTrack(int) override {}
    void SetUserProperties(const AnalyticsProperties& properties) override {
        sent_.push_back({"user", properties});
    }
    void Track(const std::string& eventName, const AnalyticsProperties& properties) override {
        sent_.push_back({eventName, properties});
    }

private:
    std::vector<Sent>& sent_;
};

class EarningTest : public SaveEngineTest {
protected:
    EarningTest() {
        engine::java::SetRuntime(&native);
        ASAD::ASAdBridge::Init("{}");
        AnalyticsManager::Instance().SetSdk(std::make_unique<RecordingAnalytics>(sent));
        OSDataManager::Instance().Init();
        manager = engine::Node::Create(OSGameManager::kNodeName)->AddComponent<OSGameManager>();
        manager->httpWrapper = &backend;
    }
    ~EarningTest() override {
        StopEngine();
        engine::java::SetRuntime(nullptr);
    }

    OSDataManager& Store() { return OSDataManager::Instance(); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60);
            engineInstance->Frame(1.0 / 60, false);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    /// Runs frames until the task ends (at most ten seconds of frames).
    template <class T>
    void Finish(engine::Task<T>& task) {
        for (int i = 0; i < 600 && !task.IsDone(); ++i) Frames();
        ASSERT_TRUE(task.IsDone());
        ASSERT_FALSE(task.Failed());
    }

    /// How many times an event went out.
    int Count(const std::string& what) const {
        int count = 0;
        for (const auto& item : sent) count += item.what == what;
        return count;
    }

    static LoginResponseData Login(const char* code, const char* token = "tok") {
        LoginResponseData answer;
        answer.code = code;
        answer.st = 1'700'000'123;
        answer.data.accessToken = token;
        answer.data.udCoin = 700;
        answer.data.udAmount = 1.5f;
        answer.data.currencyCode = "IDR";
        answer.data.countryCode = "ID";
        return answer;
    }
    static ADStrategyResponseData Strategy(const char* code, int earning, std::string maxKey = "max-1",
                                           std::string topOnKey = "top-1") {
        ADStrategyResponseData answer;
        answer.code = code;
        answer.data.earningSwitch = earning;
        answer.data.dsaSw = 1;
        answer.data.adConf.maxAppKey = std::move(maxKey);
        answer.data.adConf.topOnAppKey = std::move(topOnKey);
        answer.data.adConf.MAX_ID.REWARDED_VIDEO = {"server-unit"};
        return answer;
    }
    template <class R>
    static R Accepted() {
        R answer;
        answer.code = "2000";
        return answer;
    }

    FakeBackend backend;
    NativeAdLayer native;
    std::vector<RecordingAnalytics::Sent> sent;
    OSGameManager* manager = nullptr;
};

}  // namespace earning_test
