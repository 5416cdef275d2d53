// The two start-up roads end with the game allowed to start, whatever the backend answers, and
// leave exactly the saved state their outcome calls for.
#include "backend/os_game_manager_fixture.h"
#include "utils/events/global_events.h"

namespace earning_test {
namespace {

using KluvEvents::OSEvents;

// The tests below share the fixture unchanged; the empty class gives them a suite name of their
// own.
class StartupTest : public EarningTest {};

// Holding the strategy and the withdrawal info separately splits the road into three stages:
// logged in, allowed to start, login saved. A hold is released after the stage before it has been
// checked, so a change in the order of steps inside Login() fails at the stage where it happens.
TEST_F(StartupTest, FirstRunAcceptedStartsAfterTheStrategyAndSavesTheLoginLast) {
    int* money = CountPosts(OSEvents::OnFreshRealMoneyNum);
    int* withdrawState = CountPosts(OSEvents::RequestWithDrawState);
    backend.login.answers.push_back(Login("2000"));
    backend.strategy.answers.push_back(Strategy("2000", 1));
    backend.strategy.held = true;
    backend.withdrawalInfo.answers.push_back(Accepted<WithdrawalInfoResponseData>());
    backend.withdrawalInfo.held = true;

    engine::Task<void> road = manager->Login();
    Frames(5);
    // Logged in, but the strategy is still out: the loading screen must wait.
    EXPECT_EQ(backend.strategyScenes, std::vector<std::string>{"START"});
    EXPECT_FALSE(manager->isStartGame);
    // Balance and currency are already in place while the strategy is held, so they must not
    // depend on its answer.
    EXPECT_EQ(Store().udCoin(), 700);
    EXPECT_EQ(manager->currencyCode, "IDR");

    backend.strategy.held = false;
    Frames(3);
    EXPECT_TRUE(manager->isStartGame);
    EXPECT_TRUE(manager->earningSwitch);
    EXPECT_TRUE(manager->isDsaSw);
    // One post by now, and the same count is checked again at the end of the test: the steps after
    // the strategy must not post it a second time.
    EXPECT_EQ(*money, 1);
    EXPECT_EQ(native.adConfigs.back()["MAX_ID"]["REWARDED_VIDEO"][0], "server-unit");
    // The first strategy of a first run only saves the app keys.
    EXPECT_EQ(Store().MaxAppKey(), "max-1");
    // The login flag has to stay unset while the withdrawal info is out. A run that finds the flag
    // saved starts at once on its stored strategy, as
    // LaterRunStartsAtOnceAndRefreshesInTheBackground shows, so setting it earlier would mark a
    // road that has not ended yet.
    EXPECT_FALSE(Store().IsLogin());

    backend.withdrawalInfo.held = false;
    Finish(road);
    EXPECT_TRUE(Store().IsLogin());
    EXPECT_TRUE(manager->WithdrawalInfoResponseData().has_value());
    EXPECT_EQ(*withdrawState, 1);
    // A few more frames pass before the referral count is read, so the preload need not be done
    // when the road itself ends.
    Frames(3);
    EXPECT_EQ(backend.referral.calls, 1);
    EXPECT_EQ(*money, 1);
}

TEST_F(StartupTest, FirstRunStartsWithEarningOffWhenTheStrategyFails) {
    struct Case {
        const char* what;
        std::optional<ADStrategyResponseData> answer;
        bool unreadable;
    };
    for (const Case& c : {Case{"no answer", std::nullopt, false}, Case{"refused", Strategy("5000", 1), false},
                          Case{"unreadable", std::nullopt, true}}) {
        SCOPED_TRACE(c.what);
        // The loop reuses one manager and one store. A strategy, a configuration or a start flag
        // left by an earlier case would hide whether this case produced its own, so all three are
        // put back first.
        Store().Data().aDStrategyResponseData.reset();
        native.adConfigs.clear();
        manager->isStartGame = false;
        backend.login.answers.push_back(Login("2000"));
        backend.strategy.answers.push_back(c.answer);
        // Set on every pass, so that the readable cases state their own value instead of relying
        // on an earlier one.
        backend.strategy.unreadable = c.unreadable;
        engine::Task<void> road = manager->Login();
        Finish(road);
        EXPECT_TRUE(manager->isStartGame);
        EXPECT_FALSE(manager->EarningSwitch());
        EXPECT_FALSE(manager->earningSwitch);
        // Nothing was stored, so nothing is handed to the native layer in this run.
        EXPECT_TRUE(native.adConfigs.empty());
        // The login was accepted, so it is recorded although no strategy came with it.
        EXPECT_TRUE(Store().IsLogin());
    }
}

TEST_F(StartupTest, FailedLoginStartsOnTheFallbackAndChangesNothingSaved) {
    struct Case {
        const char* what;
        std::optional<LoginResponseData> answer;
        bool unreadable;
    };
    // Four ways to fail share one outcome. The code alone does not decide: "2000" with an empty
    // token fails just as "5000" does, and the token "tok-x" carried by the refusal must not
    // replace the saved "tok-old".
    for (const Case& c :
         {Case{"no answer", std::nullopt, false}, Case{"refused", Login("5000", "tok-x"), false},
          Case{"accepted without a token", Login("2000", ""), false},
          Case{"unreadable", std::nullopt, true}}) {
        SCOPED_TRACE(c.what);
        // Known values are saved before the road begins. CheckSave() comes last so that nothing
        // from this set-up is still waiting to be written; otherwise the mIsDirty check below
        // would say nothing about the road.
        Store().SetAccess_token("tok-old");
        Store().SetUdCoin(40);
        Store().SetUdAmount(0.5f);
        Store().CheckSave();
        native.adConfigs.clear();
        manager->isStartGame = false;
        // Events add up over the loop, so the check is relative: the third case starts two higher
        // than the first and must end exactly one above its own start.
        const int failEvents = Count("LoginFail");
        backend.login.answers.push_back(c.answer);
        backend.login.unreadable = c.unreadable;

        engine::Task<void> road = manager->Login();
        Finish(road);
        EXPECT_TRUE(manager->isStartGame);
        EXPECT_EQ(Count("LoginFail"), failEvents + 1);
        // An ASSERT, because the next check dereferences the optional. The strategy is present in
        // memory here even though the store is not marked for saving.
        ASSERT_TRUE(Store().ADStrategyResponseData().has_value());
        EXPECT_EQ(Store().ADStrategyResponseData()->data.earningSwitch, 0);
        EXPECT_FALSE(manager->earningSwitch);
        // The fallback's own units go to the native layer; the fallback is stored only with the
        // next save made for another reason.
        ASSERT_EQ(native.adConfigs.size(), 1u);
        EXPECT_EQ(native.adConfigs[0]["IRONSOURCE"],
                  (nlohmann::ordered_json{"REWARDED_VIDEO", "INTERSTITIAL"}));
        // Counts and lengths pin the shape of the fallback's unit lists without repeating the unit
        // texts.
        EXPECT_EQ(native.adConfigs[0]["MAX_ID"]["REWARDED_VIDEO"].size(), 2u);
        EXPECT_EQ(native.adConfigs[0]["TOPON_ID"]["INTERSTITIAL"][0].get<std::string>().size(), 14u);
        EXPECT_FALSE(Store().mIsDirty);
        EXPECT_EQ(Store().access_token(), "tok-old");
        EXPECT_EQ(Store().udCoin(), 40);
        EXPECT_EQ(Store().udAmount(), 0.5f);
        // A failed login ends on CNY, where the accepted login of the first test ends on IDR.
        EXPECT_EQ(manager->currencyCode, "CNY");
        EXPECT_FALSE(Store().IsLogin());
        // No strategy request follows a failed login; the fallback takes its place.
        EXPECT_EQ(backend.strategy.calls, 0);
    }
}

TEST_F(StartupTest, LaterRunStartsAtOnceAndRefreshesInTheBackground) {
    ADStrategyResponseData saved = Strategy("2000", 1);
    // The saved strategy differs from the coming answer in both switches: earning 1 and dsa 0
    // here, earning 0 and dsa 1 there. Each check below can therefore tell which of the two is in
    // force.
    saved.data.dsaSw = 0;
    Store().SetADStrategyResponseData(saved);
    Store().SetIsLogin(true);
    Store().CheckSave();
    // Keeping the values and not just a count shows both how often the event came and what it
    // carried: {1} below means one post with true.
    std::vector<int> boxPosts;
    KluvEvents::GlobalEvent::AddListener(
        OSEvents::OnRefreshProp_Box,
        KluvEvents::GlobalDelegate<bool>(&boxPosts, [&boxPosts](bool dsa) { boxPosts.push_back(dsa); }));
    backend.strategy.answers.push_back(Strategy("2000", 0));

    // No frame runs between this call and the checks after it, so whatever they find was set by
    // InitAd() itself from the store and not by the queued answer.
    manager->InitAd();
    // Before any answer: the game may start on last run's strategy.
    EXPECT_TRUE(manager->isStartGame);
    EXPECT_TRUE(manager->earningSwitch);
    EXPECT_FALSE(manager->isDsaSw);
    // With this flag set, a changed app key brings no restart notice; the strategy tests cover
    // that as "a later run".
    EXPECT_TRUE(Store().LoginRecordStrategy());
    EXPECT_TRUE(boxPosts.empty());

    Frames(10);
    EXPECT_EQ(backend.strategyScenes, std::vector<std::string>{"START"});
    EXPECT_EQ(boxPosts, std::vector<int>{1});
    EXPECT_FALSE(manager->earningSwitch);
    EXPECT_EQ(Count("AgainGame"), 1);
    EXPECT_EQ(backend.referral.calls, 1);
}

TEST_F(StartupTest, ExpiredTokenStartsOneReLoginSeriesThatOnlyAnAcceptedLoginEnds) {
    PublicResponseData expired;
    expired.code = "4001";
    expired.st = 55;
    Store().SetAccess_token("tok-old");
    // Holding the login keeps the first attempt open while the second expired answer arrives.
    // Without the hold the series could end in between, and the second answer would rightly start
    // a new one.
    backend.login.held = true;
    EXPECT_FALSE(manager->HandlePublicResponse(&expired, true));
    EXPECT_FALSE(manager->HandlePublicResponse(&expired, true));
    EXPECT_EQ(manager->st, 55);
    // The old token is dropped at once, so waiting requests hold for the new one.
    EXPECT_FALSE(Store().access_token().has_value());
    EXPECT_TRUE(manager->isResetLoging);
    Frames(3);
    // Two expired answers, one login call: the second joins the running series.
    EXPECT_EQ(backend.login.calls, 1);

    // A refusal is a failed attempt; the series goes on.
    backend.login.answers = {Login("5000"), std::nullopt, Login("2000")};
    backend.login.held = false;
    // The held first attempt gets the refusal, the second gets no answer and the third is
    // accepted. A fourth call would mean that the series went on after success.
    Frames(12);
    EXPECT_EQ(backend.login.calls, 3);
    EXPECT_FALSE(manager->isResetLoging);
    EXPECT_FALSE(manager->ReLoginGaveUp());
}

TEST_F(StartupTest, ReLoginGivesUpAfterTenAttemptsAndALaterExpiryStartsAnotherSeries) {
    PublicResponseData expired;
    expired.code = "4001";
    manager->HandlePublicResponse(&expired, false);
    // No login answer is queued, so the attempts fail one after another. The frames are plentiful
    // on purpose: the count must stop at the limit and not because time ran out.
    Frames(90);
    EXPECT_EQ(backend.login.calls, OSGameManager::kReLoginAttempts);
    EXPECT_FALSE(manager->isResetLoging);
    EXPECT_TRUE(manager->ReLoginGaveUp());
    EXPECT_FALSE(Store().access_token().has_value());

    manager->HandlePublicResponse(&expired, false);
    // The mark is cleared within the call, before any frame runs. The new series then has the full
    // number of attempts again, which is why the total doubles.
    EXPECT_FALSE(manager->ReLoginGaveUp());
    Frames(90);
    EXPECT_EQ(backend.login.calls, 2 * OSGameManager::kReLoginAttempts);
}

TEST_F(StartupTest, BlockedProductPausesTheGame) {
    PublicResponseData blocked;
    blocked.code = "4100";
    blocked.st = 99;
    blocked.notice.msg = "not here";
    EXPECT_FALSE(manager->HandlePublicResponse(&blocked, true));
    EXPECT_TRUE(manager->isPauseGame);
    EXPECT_EQ(manager->st, 99);
    EXPECT_TRUE(Logged("禁止使用产品"));

    // On the first road a blocked login still lets the loading screen know, and it stands still.
    manager->isPauseGame = false;
    LoginResponseData login = Login("4100");
    backend.login.answers.push_back(login);
    engine::Task<void> road = manager->Login();
    Finish(road);
    EXPECT_TRUE(manager->isStartGame);
    EXPECT_TRUE(manager->isPauseGame);
}

TEST_F(StartupTest, ReferralPreloadKeepsListsOnlyWhenTheyHoldProducts) {
    // This list stands for an earlier successful preload. It is what the two answers below either
    // keep or remove.
    ProductReferralListData earlier;
    earlier.products.push_back({"pkg.one", "One", "https://cdn.invalid/one.png", "", ""});
    manager->productDataList = earlier;

    ProductReferralResponseData empty = Accepted<ProductReferralResponseData>();
    // An answer with pop-up products but no main products separates the two lists: the first must
    // not be mistaken for a reason to replace productDataList.
    empty.data.withdrawalPopUpProducts.push_back({"pkg.two", "Two", "ftp://cdn.invalid/two.png", "", ""});
    backend.referral.answers.push_back(empty);
    engine::Task<void> first = manager->GetProductReferral();
    Finish(first);
    ASSERT_TRUE(manager->productDataList.has_value());
    EXPECT_EQ(manager->productDataList->products[0].title, "One");
    // The pop-up products' icons are still asked for (this one is refused for its scheme).
    EXPECT_TRUE(Logged("product url  ftp://cdn.invalid/two.png"));

    // No answer is treated differently from an accepted answer without products: the former drops
    // the earlier list, the latter keeps it.
    backend.referral.answers.push_back(std::nullopt);
    engine::Task<void> second = manager->GetProductReferral();
    Finish(second);
    EXPECT_FALSE(manager->productDataList.has_value());
}

}  // namespace
}  // namespace earning_test
