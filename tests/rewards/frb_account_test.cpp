// The simulated balance: start-up and stage joining, amounts and payments across the stage ends,
// the save tick, reading bad saves, copying fields by name and the fixed amount store.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/save_manager.h"
#include "rewards/frb/frb_account_data_save.h"
#include "rewards/frb/frb_account_manager.h"
#include "rewards/frb/frb_data_config.h"
#include "rewards/frb/frb_data_design.h"
#include "rewards/frb/frb_fixed_ctrl.h"
#include "rewards/frb/remote_data_manager.h"
#include "utils/kit_engine_fixture.h"

namespace {

const std::string kStage = "account_item_1";

/// Fields that match FRBTrendData's by name, two of them of another kind.
struct OddStage {
    // The key is a number here and a text in the target, maxTimes the reverse. Only easing and
    // currentValue can therefore be carried over by CopyField.
    static constexpr const char* kTypeName = "OddStage";
    int key = 5;
    std::string maxTimes = "many";
    float easing = 3;
    int currentValue = 40;
    static void Describe(engine::TypeInfo<OddStage>& type) {
        wire::Fields(type)
            .Field("key", &OddStage::key)
            .Field("maxTimes", &OddStage::maxTimes)
            .Field("easing", &OddStage::easing)
            .Field("currentValue", &OddStage::currentValue);
    }
};

}  // namespace

// Drives the account, design and configuration singletons against the fixture's preferences.
// Nothing is initialised beyond the engine, so each test chooses its own start: the full Init, the
// separate steps, or none at all.
class FrbAccountTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override { StartEngine(); }

    FRBAccountManager& Account() { return FRBAccountManager::I(); }
    // Reads the raw saved text under the same key SaveManager builds, so a test sees what was
    // written without going through the account's own loading.
    std::string Stored() const {
        return prefs->GetString(SaveManager::PreferenceKey<FRBAccountDataSave>(FRBAccountManager::SAVE_KEY));
    }
    void Store(const std::string& text) {
        prefs->SetString(SaveManager::PreferenceKey<FRBAccountDataSave>(FRBAccountManager::SAVE_KEY), text);
    }
    /// The engine as the game would start it, from a sample record instead of the save.
    void StartWith(int balance) {
        // The order matters. InitEnd joins the configured stages to the design data's records, so
        // the configuration, the balance and the design data must all be there before it runs.
        FRBDataConfig::I().InitBegin();
        Account().InitBegin("{\"balance\": " + std::to_string(balance) + "}");
        FRBDataDesign::I().InitBegin("");
        Account().InitEnd();
    }
    // The reference points into a record owned by the current run. Fetch it again after Restart;
    // an index past the last stage throws.
    FRBTrendData& StageRecord(size_t index = 0) { return *Account().itemDataList.at(index); }
    /// A run after a restart: every process-long object is made again.
    void Restart() {
        // The preferences are left alone, so a stored save reaches the next run. Clearing the log
        // makes Logged answer for the new run only.
        FRBAccountManager::Destroy();
        FRBDataDesign::Destroy();
        FRBDataConfig::Destroy();
        logLines.clear();
    }
};

TEST_F(FrbAccountTest, StartUpLoadsTheSaveAndJoinsEachStageToOneRecordOfTheSharedStore) {
    EXPECT_EQ(Stored(), "") << "the engine is dormant until started";
    Store(R"({"balance": 4200})");
    RemoteDataManager::I().Init();

    EXPECT_EQ(Account().balance(), 4200);
    EXPECT_EQ(Account().curStage, 0);
    EXPECT_TRUE(Logged("do not contain key : " + kStage)) << "the design data had no record for the stage";
    ASSERT_EQ(Account().itemDataList.size(), 1u);
    const FRBTrendData& record = StageRecord();
    EXPECT_EQ(record.key, kStage);
    // With no design record to take over, the stage's limits and rates come from the built-in
    // configuration, while its progress starts at zero.
    EXPECT_EQ(record.maxTimes, 1500.f);
    EXPECT_EQ(record.maxValue, 10000);
    EXPECT_EQ(record.easing, 1);
    EXPECT_FLOAT_EQ(record.maxRate, 1.5f);
    EXPECT_FLOAT_EQ(record.minRate, 0.1f);
    EXPECT_EQ(record.currentTimes, 0.f) << "the saved balance does not bring back the steps";
    EXPECT_EQ(record.currentValue, 0);
    EXPECT_EQ(Account().trendCtrl, FRBDataDesign::I().trendCtrl);
    // Comparing addresses shows that the account's list and the design store hold the same object.
    // A payment made through the account therefore moves the record the store hands out.
    EXPECT_EQ(Account().trendCtrl->GetData(kStage).get(), &record);
    // Loading does not count as a change, so a save tick straight after start-up has nothing to
    // write.
    EXPECT_FALSE(Account().isDirty);

    // A stage the design data already holds keeps that record and its progress.
    Restart();
    // The start-up steps are called one by one here so that the test can pass its own design text.
    FRBDataConfig::I().InitBegin();
    Account().InitBegin("");
    FRBDataDesign::I().InitBegin(
        R"({"trendDatas": [{"key": "account_item_1", "maxTimes": 10, "currentTimes": 4,
                                    "maxValue": 100, "easing": 0}], "fixedDatas": []})");
    Account().InitEnd();
    EXPECT_EQ(Account().balance(), 4200);
    EXPECT_EQ(StageRecord().currentTimes, 4.f);
    // The configured ceiling of 10000 does not overwrite the 100 already in the record: an
    // existing record wins over the configuration.
    EXPECT_EQ(StageRecord().maxValue, 100);
    EXPECT_EQ(Account().curStage, 1) << "4200 is past that stage's ceiling of 100";
    // The stage joined the record it found, so no second one with the same key was added.
    EXPECT_EQ(Account().trendCtrl->itemList.size(), 1u);
}

// Stage ceilings are exclusive: 9999 is still in stage 0, while 10000 already belongs to the next.
TEST_F(FrbAccountTest, TheStageIsTheFirstWhoseCeilingLiesAboveTheBalance) {
    struct Case {
        int balance;
        int stage;
    };
    // The built-in stage, and a second one up to 30000.
    for (bool twoStages : {false, true})
        for (auto [balance, stage] :
             {Case{0, 0}, {9999, 0}, {10000, 1}, {29999, 1}, {30000, twoStages ? 2 : 1}}) {
            // Needed in each pass: it drops the stage added in the previous one and empties the
            // log, on which the check below depends.
            Restart();
            FRBDataConfig::I().InitBegin();
            // The extra stage has to be in the configuration before InitEnd, which builds the
            // account's stage list from it.
            if (twoStages)
                FRBDataConfig::I().accountConfig.itemList.emplace_back("account_item_2", 900, 30000, 2, 1, 1);
            Account().InitBegin("{\"balance\": " + std::to_string(balance) + "}");
            FRBDataDesign::I().InitBegin("");
            Account().InitEnd();
            EXPECT_EQ(Account().curStage, stage) << balance << (twoStages ? " of two stages" : "");
            // Past the last ceiling curStage equals the number of stages, so it is no valid index
            // then. With one stage, 10000 gives 1 and the message is logged; with two, it gives 1
            // and nothing is logged.
            const bool pastAll = stage == static_cast<int>(Account().itemDataList.size());
            EXPECT_EQ(Logged("FRBAccountManager  curState = " + std::to_string(stage)), pastAll) << balance;
        }
}

TEST_F(FrbAccountTest, WithNoStagesPaymentsOnlyMoveTheBalance) {
    // Replaces the configuration instead of calling its InitBegin, which leaves an account without
    // a single stage.
    FRBDataConfig::I().accountConfig = {};
    Account().InitBegin(R"({"balance": 40})");
    FRBDataDesign::I().InitBegin("");
    Account().InitEnd();
    // With an empty list 0 is also the number of stages, so the account counts as past the last
    // one and logs it.
    EXPECT_EQ(Account().curStage, 0);
    EXPECT_TRUE(Logged("FRBAccountManager  curState = 0"));
    const int amount = Account().GetValue(E_FRBTrendValue::Normal);
    EXPECT_GE(amount, 5);
    EXPECT_LE(amount, 9);
    Account().AddValue(amount, E_FRBTrendValue::Big);
    Account().AddPredetermineValue(3, E_FRBTrendValue::Big);
    Account().SubPredetermineValue(3);
    // Only the payment reaches the balance: an amount of 7 gives 47, and the reservation of 3 and
    // its return have no record to act on.
    EXPECT_EQ(Account().balance(), 40 + amount);
    EXPECT_TRUE(Account().trendCtrl->itemList.empty());
}

TEST_F(FrbAccountTest, AmountsStopBelowTheCapAndFallBackWhenTheStageHasNothingLeft) {
    StartWith(9000);
    for (int draw = 0; draw < 200; ++draw) {
        // A leftover value that cannot be the answer shows that GetValue overwrites curNumber even
        // when it offers 0.
        Account().curNumber = 77;
        ASSERT_EQ(Account().GetValue(E_FRBTrendValue::Big), 0);
        ASSERT_EQ(Account().curNumber, 0);
    }
    // Below every cap a fresh stage pays its eased normal step of 8 to 12.
    Restart();
    StartWith(8400);
    for (int draw = 0; draw < 200; ++draw) {
        // The first step rises by about 10.47, and the random factor of 0.8 to 1.2 with the
        // fraction cut off makes that 8 to 12.
        const int amount = Account().GetValue(E_FRBTrendValue::Normal);
        ASSERT_GE(amount, 8);
        ASSERT_LE(amount, 12);
        ASSERT_EQ(Account().curNumber, amount);
    }
    EXPECT_EQ(StageRecord().currentTimes, 0.f) << "asking pays nothing";
    EXPECT_EQ(Account().balance(), 8400);

    // A stage whose curve is used up gives 0; the account pays 5 to 9 instead.
    StageRecord().currentValue = 10000;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Account().GetValue(E_FRBTrendValue::Normal));
    // Comparing the whole set demands that each of the five amounts turns up at least once and
    // that no other does.
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(FrbAccountTest, PaymentsLandOnTheStageBeforeThemAndPastTheLastAsSmallSteps) {
    StartWith(9990);
    FRBTrendData& record = StageRecord();
    // Start-up leaves the stage at 0 whatever the balance, so its progress is set by hand to agree
    // with the 9990.
    record.currentValue = 9990;
    record.currentTimes = 1400;

    Account().AddValue(20, E_FRBTrendValue::Normal);
    EXPECT_EQ(Account().balance(), 10010);
    // The stage is chosen by the balance before the payment and takes all 20, even though that
    // carries it past its ceiling of 10000. Nothing is split, and curStage moves on only
    // afterwards.
    EXPECT_EQ(record.currentValue, 10010);
    EXPECT_EQ(record.currentTimes, 1401.f);
    EXPECT_EQ(Account().curStage, 1);
    EXPECT_TRUE(Account().isDirty);
    EXPECT_TRUE(Logged("FRBAccountManager  AddValue = 20 addType = Normal"));

    Account().AddValue(7, E_FRBTrendValue::Big);
    EXPECT_EQ(Account().balance(), 10017);
    // With curStage past the end, the last record goes on collecting what is paid.
    EXPECT_EQ(record.currentValue, 10017);
    EXPECT_FLOAT_EQ(record.currentTimes, 1401.1f) << "a big step past the last stage counts as a small one";

    // The pending amount is paid with its own size.
    Account().curNumber = 3;
    // The type is Normal, but the balance is past the last stage, so this too counts as a small
    // step of 0.1. A normal one would have given 1402.1.
    Account().curType = E_FRBTrendValue::Normal;
    Account().AddCurrentValue();
    EXPECT_EQ(Account().balance(), 10020);
    EXPECT_FLOAT_EQ(record.currentTimes, 1401.2f);

    // Clearing starts the balance, and the stages, over.
    Account().Clear();
    EXPECT_EQ(Account().balance(), 0);
    // The stage is worked out again from the new balance, so it falls back from 1 to 0.
    EXPECT_EQ(Account().curStage, 0);
}

TEST_F(FrbAccountTest, ReservationsMoveTheCurveButNeitherTheBalanceNorTheSaveFlag) {
    StartWith(100);
    FRBTrendData& record = StageRecord();
    Account().AddPredetermineValue(30, E_FRBTrendValue::Big);
    EXPECT_EQ(record.predeterminedValue, 30);
    // A big step is the stage's maxRate of 1.5 normal steps, whatever the amount set aside.
    EXPECT_FLOAT_EQ(record.currentTimes, 1.5f);
    Account().curNumber = 12;
    Account().curType = E_FRBTrendValue::Small;
    // Takes both the amount and the size from curNumber and curType: 30 + 12 = 42, and a small
    // step adds 0.1.
    Account().AddCurPredetermineValue();
    EXPECT_EQ(record.predeterminedValue, 42);
    EXPECT_FLOAT_EQ(record.currentTimes, 1.6f);
    EXPECT_TRUE(Logged("FRBAccountManager  AddCurPredetermineValue = 12 addType = Small"));

    Account().SubPredetermineValue(42);
    EXPECT_EQ(record.predeterminedValue, 0);
    // The steps are not subtracted one by one but worked out anew from paid plus reserved. Both
    // are 0 here, since the balance of 100 was never paid into the stage.
    EXPECT_EQ(record.currentTimes, 0.f) << "back to where the paid value lies on the curve";
    EXPECT_EQ(Account().balance(), 100);
    EXPECT_FALSE(Account().isDirty);
}

TEST_F(FrbAccountTest, WithoutARecordNothingChangesAndNothingIsWritten) {
    // No InitBegin has run, so the account has no save record; each call must cope with that and
    // change nothing.
    FRBAccountManager& account = Account();
    EXPECT_EQ(account.balance(), 0);
    account.AddValue(50, E_FRBTrendValue::Normal);
    account.curNumber = 9;
    account.AddCurrentValue();
    account.Clear();
    account.AddPredetermineValue(5, E_FRBTrendValue::Normal);
    account.SubPredetermineValue(5);
    const int amount = account.GetValue(E_FRBTrendValue::Normal);
    EXPECT_GE(amount, 5) << "no stage: the stand-in amount";
    EXPECT_LE(amount, 9);
    EXPECT_EQ(account.balance(), 0);
    EXPECT_FALSE(account.isDirty);
    // The flag is still clear, so the tick leaves the preferences without an entry.
    RemoteDataManager::I().CheckSave();
    EXPECT_EQ(Stored(), "");
}

TEST_F(FrbAccountTest, TheSaveTickWritesAChangedBalanceOnceAndItComesBack) {
    RemoteDataManager::I().Init();
    Account().AddValue(25, E_FRBTrendValue::Normal);
    ASSERT_TRUE(FRBDataDesign::I().trendCtrl->isDirty);
    RemoteDataManager::I().CheckSave();
    // Only the balance is saved. Stage progress also marks its store as changed, but the tick just
    // clears that flag.
    EXPECT_EQ(Stored(), R"({"balance":25})");
    EXPECT_FALSE(Account().isDirty);
    EXPECT_FALSE(FRBDataDesign::I().trendCtrl->isDirty) << "stage progress is not kept";

    // Plants a different text behind the account's back. If the tick wrote again without a change,
    // 25 would replace it.
    Store(R"({"balance":1})");
    RemoteDataManager::I().CheckSave();
    EXPECT_EQ(Stored(), R"({"balance":1})") << "nothing changed since the last write";

    Store(R"({"balance":25})");
    Restart();
    RemoteDataManager::I().Init();
    EXPECT_EQ(Account().balance(), 25);
    // After a restart the balance and the stage therefore differ: 25 against 0.
    EXPECT_EQ(StageRecord().currentValue, 0);
}

TEST_F(FrbAccountTest, AnUnreadableSaveOrTextLeavesANewRecord) {
    // One text for each way of failing: no JSON, an array instead of an object, a text where a
    // number belongs, and a number far beyond the range of an int.
    for (const char* bad : {"not json", "[1, 2]", R"({"balance": "lots"})", R"({"balance": 1e40})"}) {
        Restart();
        Store(bad);
        RemoteDataManager::I().Init();
        ASSERT_TRUE(Account().accountDataSave.has_value()) << bad;
        EXPECT_EQ(Account().balance(), 0) << bad;
        Account().AddValue(3, E_FRBTrendValue::Normal);
        EXPECT_EQ(Account().balance(), 3) << "the new record takes payments";

        // The balance is 3 at this point, so reading 0 shows that a bad text gives a new record
        // and does not leave the old one in place.
        Account().InitBegin(bad);
        EXPECT_EQ(Account().balance(), 0) << bad;
    }
}

TEST_F(FrbAccountTest, CopyFieldTakesSameNamedFieldsOfAKindTheTargetHolds) {
    // The arguments are key, step count, ceiling, easing, big rate and small rate, each traced to
    // its field below.
    AccountItemConfig stage("s", 12, 300, 3, 2.5f, 0.25f);
    FRBTrendData record;
    record.currentTimes = 7;
    RemoteDataManager::CopyField(stage, record);
    EXPECT_EQ(record.key, "s");
    EXPECT_EQ(record.maxTimes, 12.f);
    EXPECT_EQ(record.maxValue, 300);
    EXPECT_EQ(record.easing, 3);
    EXPECT_FLOAT_EQ(record.maxRate, 2.5f);
    EXPECT_FLOAT_EQ(record.minRate, 0.25f);
    EXPECT_EQ(record.currentTimes, 7.f) << "a field the source lacks keeps its value";

    RemoteDataManager::CopyField(OddStage{}, record);
    EXPECT_EQ(record.key, "s") << "a number does not go into a text";
    EXPECT_EQ(record.maxTimes, 12.f) << "nor a text into a number";
    EXPECT_EQ(record.easing, 3);
    // The change from 0 to 40 shows that the copy did run, so the untouched key and maxTimes were
    // really refused.
    EXPECT_EQ(record.currentValue, 40);
    EXPECT_EQ(record.maxValue, 300);
}

TEST_F(FrbAccountTest, TheFixedStoreAnswersNeutrallyForEveryAbsentPlace) {
    FRBFixedCtrl store;
    // Builds a record whose amount and state lists may differ in length, which several cases below
    // rely on.
    auto make = [](std::string key, std::vector<int> amounts, std::vector<int> states) {
        auto record = std::make_shared<FRBFixedData>();
        record->key = std::move(key);
        record->itemList = std::move(amounts);
        record->itemStateList = std::move(states);
        return record;
    };
    // The second "a" is dropped, so its 9 does not count. The account of "a" is 100 + 300 = 400,
    // the amounts whose state is 1.
    store.Init({make("a", {100, 200, 300}, {1, 0, 1}), make("b", {100, 200, 300}, {1}), make("a", {9}, {1})});
    store.AddData(make("c", {}, {}));
    store.AddData(make("b", {5}, {1}));
    EXPECT_EQ(store.itemDic.size(), 3u);
    EXPECT_EQ(store.GetAccount("a"), 400);
    EXPECT_EQ(store.GetAccount("b"), 100) << "amounts without a state do not count";
    EXPECT_EQ(store.GetAccount("c"), 0);
    EXPECT_EQ(store.GetAccount("x"), 0);

    struct Case {
        const char* key;
        int index;
        int value, state;
        std::pair<int, int> info;
    };
    // Amount and state are looked up separately. Place 2 of "b" has an amount but no state, so
    // GetValue gives 300, GetState gives 0 and GetInfo, which needs both, gives -1 twice.
    for (auto [key, index, value, state, info] : {Case{"a", 1, 200, 0, {200, 0}},
                                                  {"a", 3, -1, 0, {-1, -1}},
                                                  {"a", -1, -1, 0, {-1, -1}},
                                                  {"b", 2, 300, 0, {-1, -1}},
                                                  {"c", 0, -1, 0, {-1, -1}},
                                                  {"x", 0, -1, 0, {-1, -1}}}) {
        EXPECT_EQ(store.GetValue(key, index), value) << key << index;
        EXPECT_EQ(store.GetState(key, index), state) << key << index;
        EXPECT_EQ(store.GetInfo(key, index), info) << key << index;
        // Reset for each case, so the flag checked below can only come from this SetState.
        store.isDirty = false;
        store.SetState(key, index, 1);
        EXPECT_EQ(store.isDirty, info.first != -1) << "only a place with a state takes one: " << key << index;
    }
    // The first case switched on the 200, which makes 100 + 200 + 300 = 600. For "b" the refused
    // SetState did not lengthen the state list, so its sum is unchanged.
    EXPECT_EQ(store.GetAccount("a"), 600);
    EXPECT_EQ(store.GetAccount("b"), 100);

    // Design data fills both stores; its save tick only clears their flags.
    FRBDataDesign& design = FRBDataDesign::I();
    design.InitBegin(R"({"trendDatas": [{"key": "t", "maxTimes": 5, "maxValue": 50}],
                         "fixedDatas": [{"key": "f", "itemList": [7, 8], "itemStateList": [1, 1]}]})");
    EXPECT_EQ(design.fixedCtrl->GetAccount("f"), 15);
    ASSERT_NE(design.trendCtrl->GetData("t"), nullptr);
    // Changing a state sets the flag that CheckSave then has to clear.
    design.fixedCtrl->SetState("f", 0, 0);
    design.CheckSave();
    EXPECT_FALSE(design.fixedCtrl->isDirty);
    design.InitBegin("{not json");
    // An unreadable text empties the design data instead of keeping the records read before.
    EXPECT_TRUE(design.data.trendDatas.empty());
}
