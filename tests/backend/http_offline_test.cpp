// Which backend the game talks to, and the offline one's answers: accepted, never within the
// calling frame, and enough for the earning layer and the cash-out screens to run on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/save_fixture.h"
#include "backend/http/backend_endpoints.h"
#include "backend/http/base_http_handle.h"
#include "backend/http/http_handle.h"
#include "backend/http/http_handle_manager.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "engine/scene/node.h"

namespace {

class HttpOfflineTest : public SaveEngineTest {
protected:
    // Runs even after a failed assertion, so the offline setting cannot leak into later tests.
    ~HttpOfflineTest() override { BackendEndpoints::Current() = BackendEndpoints{}; }

    // No web client is involved: the offline answers need only the engine's frames.
    void Frame() {
        clock->Advance(1.0 / 60);
        engineInstance->Frame(1.0 / 60, false);
    }
    /// The answer, checking it comes on the frame after the call and not before.
    template <class T>
    T NextFrame(engine::Task<T> task) {
        // The task has been started by the call itself, so an answer given at once would already
        // show here. Callers may rely on at least one frame passing.
        EXPECT_FALSE(task.IsDone()) << "answered within the calling frame";
        Frame();
        EXPECT_TRUE(task.IsDone());
        EXPECT_FALSE(task.Failed());
        if constexpr (!std::is_void_v<T>) return task.Result().value_or(T{});
    }
    BaseHttpHandle& Offline() { return BaseHttpHandle::I(); }
};

TEST_F(HttpOfflineTest, TheSettingChoosesTheBackendAndEachChoiceIsOneObject) {
    // With default endpoints the live backend is chosen. The setting is read again at each call,
    // so the switch below takes effect without a restart.
    IHttpWrapper& live = HttpHandleManager::I();
    EXPECT_EQ(&live, static_cast<IHttpWrapper*>(&HttpHandle::I()));
    EXPECT_EQ(&HttpHandleManager::I(), &live);
    BackendEndpoints::Current().offline = true;
    EXPECT_EQ(&HttpHandleManager::I(), static_cast<IHttpWrapper*>(&BaseHttpHandle::I()));
    EXPECT_EQ(&HttpHandleManager::I(), &HttpHandleManager::I());

    BaseHttpHandle standIn;
    // The override wins over the setting and is held as a plain pointer to a local object, so it
    // has to be cleared before this test ends.
    HttpHandleManager::SetOverride(&standIn);
    EXPECT_EQ(&HttpHandleManager::I(), static_cast<IHttpWrapper*>(&standIn));
    HttpHandleManager::SetOverride(nullptr);
    EXPECT_EQ(&HttpHandleManager::I(), static_cast<IHttpWrapper*>(&BaseHttpHandle::I()));
}

TEST_F(HttpOfflineTest, OperationsNobodyOffersFailAtTheCall) {
    // The exception comes from the call itself and not from a failed task, so a caller meets it
    // before there is anything to await.
    EXPECT_THROW((void)HttpHandle::I().GetUserInfo(), std::logic_error);
    EXPECT_THROW((void)HttpHandle::I().WithdrawalOrderQuery(), std::logic_error);
    EXPECT_THROW((void)Offline().GetUserInfo(), std::logic_error);
    EXPECT_THROW((void)Offline().WithdrawalOrderQuery(), std::logic_error);
    EXPECT_THROW((void)Offline().IpInfo(), std::logic_error);
}

TEST_F(HttpOfflineTest, ALoggedInUserInIndonesiaWithEarningOn) {
    std::optional<LoginResponseData> login = NextFrame(Offline().Login());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->code, "2000");
    // Only the shape of the token is checked, nine decimal digits, and not its value.
    EXPECT_EQ(login->data.accessToken.size(), 9u);
    EXPECT_EQ(login->data.accessToken.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(login->data.udCoin, 1000);
    EXPECT_FLOAT_EQ(login->data.udAmount, 0.205088f);
    EXPECT_EQ(login->data.countryCode, "ID");
    EXPECT_EQ(login->data.currencyCode, "IDR");

    std::optional<ADStrategyResponseData> strategy = NextFrame(Offline().Strategy({}));
    ASSERT_TRUE(strategy);
    EXPECT_EQ(strategy->code, "2000");
    EXPECT_EQ(strategy->data.earningSwitch, 1);
    const MAXID& units = strategy->data.adConf.MAX_ID;
    ASSERT_EQ(units.BANNER.size(), 2u);
    // The second banner entry is empty, so it is left out of the id check. The first banner
    // together with the rewarded and interstitial units must make five.
    EXPECT_EQ(units.BANNER[1], "");
    std::vector<std::string> ids{units.BANNER[0]};
    ids.insert(ids.end(), units.REWARDED_VIDEO.begin(), units.REWARDED_VIDEO.end());
    ids.insert(ids.end(), units.INTERSTITIAL.begin(), units.INTERSTITIAL.end());
    ASSERT_EQ(ids.size(), 5u);
    for (const std::string& id : ids) {
        EXPECT_EQ(id.size(), 16u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    }
    EXPECT_TRUE(units.SPLASH.empty());

    std::optional<RewardResponseData> reward = NextFrame(Offline().Reward({}));
    ASSERT_TRUE(reward);
    // The coin balance is text in this answer, while the login answer carries it as a number.
    EXPECT_EQ(reward->data.udCoin, "1000");
    EXPECT_EQ(reward->data.rewardAmount, "100.23");

    std::optional<ChangeCountryResponseListData> countries = NextFrame(Offline().GetChangeCountryList());
    ASSERT_TRUE(countries);
    std::vector<std::string> codes;
    for (const ChangeCountryData& country : countries->data.detail) codes.push_back(country.countryCode);
    EXPECT_EQ(codes, (std::vector<std::string>{"BR", "ID", "RU"}));

    std::optional<WithdrawalRecordResponseData> records = NextFrame(Offline().WithdrawalRecord({}));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->data.record.size(), 3u);
    // The two spaces between date and time belong to the expected value.
    EXPECT_EQ(records->data.record[2].createTime, "2023-11-03  11:12");
    EXPECT_EQ(records->data.record[2].currencyCode, "BRL");

    // If there were no answer, taking the value would throw and fail the test.
    EXPECT_EQ(NextFrame(Offline().ChangeCountry({})).value().code, "2000");
    EXPECT_EQ(NextFrame(Offline().Withdrawal({})).value().code, "2000");
    EXPECT_EQ(NextFrame(Offline().ProductReferral()).value().code, "2000");
    // Only the timing and the absence of a failure are checked for a push.
    NextFrame(Offline().Push(AD_CLICKRequestData{}));
}

// The choice is tested through a function that takes the draw as an argument, so no random number
// is involved. Exactly 0.5 still counts as Brazil, with one provider of six amounts; 0.51 gives
// Indonesia, with two providers of seven and six.
TEST_F(HttpOfflineTest, CashOutOptionsAreIndonesianAboveOneHalfAndBrazilianOtherwise) {
    struct Case {
        float draw;
        const char* country;
        std::vector<size_t> itemsPerProvider;
        float lastAmount;
    };
    for (auto [draw, country, items, lastAmount] :
         {Case{0.51f, "ID", {7, 6}, 1.f}, Case{0.5f, "BR", {6}, 5.f}, Case{0.f, "BR", {6}, 5.f}}) {
        const WithdrawalInfoData data = BaseHttpHandle::WithdrawalInfoFor(draw).data;
        EXPECT_EQ(data.countryCode, country) << draw;
        std::vector<size_t> counts;
        for (const PaymentProviders& provider : data.paymentProviders) {
            counts.push_back(provider.items.size());
            EXPECT_EQ(provider.logoUrl, "$$$");
            // Each provider's list begins with the 50-coin option, priced in the same currency as
            // the answer as a whole.
            EXPECT_EQ(provider.items.front().coin, 50);
            EXPECT_EQ(provider.items.front().currencyCode, data.currencyCode);
        }
        EXPECT_EQ(counts, items) << draw;
        EXPECT_FLOAT_EQ(data.paymentProviders.back().items.back().amount, lastAmount) << draw;
    }
    // This call makes its own draw, so either country may come back and only the code can be
    // checked.
    std::optional<WithdrawalInfoResponseData> drawn = NextFrame(Offline().WithdrawalInfo());
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->code, "2000");
}

TEST_F(HttpOfflineTest, TheFirstStartUpRoadRunsToItsEndOnTheOfflineBackend) {
    // The setting has to be in place before the login starts, or its calls would go to the live
    // backend.
    BackendEndpoints::Current().offline = true;
    OSDataManager::Instance().Init();
    OSGameManager* manager = engine::Node::Create(OSGameManager::kNodeName)->AddComponent<OSGameManager>();
    engine::Task<> road = manager->Login();
    // The limit of 30 frames turns a road that never ends into a failed test instead of an endless
    // loop.
    for (int i = 0; i < 30 && !road.IsDone(); ++i) Frame();
    ASSERT_TRUE(road.IsDone());
    EXPECT_FALSE(road.Failed());
    for (int i = 0; i < 10; ++i) Frame();  // the referral preload runs on
    EXPECT_TRUE(manager->isStartGame);
    EXPECT_TRUE(manager->earningSwitch);
    EXPECT_TRUE(OSDataManager::Instance().IsLogin());
    // Looked at last, after the extra frames, so that problems from the preload count as well.
    EXPECT_EQ(engine::Problems::All(), std::vector<std::string>{}) << "no call failed or went unanswered";
}

}  // namespace
