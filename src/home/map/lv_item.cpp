/*
 * Draws one level node by comparing its own level with the saved one, and starts that level when
 * tapped. Refresh stores the level and then updates stars, fruit badge and state in that order,
 * because the state step looks at whether the badge is showing. A tap on an open level stores the
 * choice in GameData and announces it through a global event.
 */
#include "home/map/lv_item.h"

#include <charconv>

#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/game_data.h"
#include "app/tip_manager.h"
#include "engine/tween/tweens.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

// state_ is not exposed, since RefreshItemState works it out afresh from the saved level.
void LvItem::Describe(engine::TypeInfo<LvItem>& type) {
    type.Field("fiItemState", &LvItem::fiItemState)
        .Field("afFruit", &LvItem::afFruit)
        .Field("goNewFruit", &LvItem::goNewFruit)
        .Field("goLock", &LvItem::goLock)
        .Field("starRoot", &LvItem::starRoot)
        .Field("psWater", &LvItem::psWater)
        .Field("goPoint", &LvItem::goPoint)
        .Field("txtLv", &LvItem::txtLv)
        .Field("lvbtn", &LvItem::lvbtn)
        .Field("mRecordMaxLv", &LvItem::mRecordMaxLv)
        .Field("mLv", &LvItem::mLv)
        .Method("OnBtnLv", &LvItem::OnBtnLv);
}

void LvItem::Wake() {
    if (engine::Button* button = lvbtn.Get()) {
        // The listener holds a Ref rather than the bare pointer, so a click that arrives after the
        // node has gone does nothing.
        engine::Ref<LvItem> self(this);
        button->onClick.AddListener([self] {
            if (LvItem* item = self.Get()) item->OnBtnLv();
        });
    }
}

int LvItem::NewFruitOf(int level) {
    const KluvUtils::EasyCSV::CSVLevel* row = ConfigManager::I().GetTargetLevelConfig(level);
    if (!row || row->newFruit.empty()) return -1;
    // The column holds a fruit type id; anything else is treated as no new fruit rather than
    // showing a badge of a fruit that does not exist.
    const std::string& text = row->newFruit;
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number: "12" gives 12, while "12a" stops at the letter and gives
    // -1, as do a leading space and a negative value.
    if (error != std::errc() || end != text.data() + text.size() || id < 0) return -1;
    return id;
}

void LvItem::Refresh(int level) {
    mRecordMaxLv = DataManager::I().Lv();
    mLv = level;
    // Levels count from 0 inside and from 1 on screen, so level 0 reads 1.
    if (engine::TextLabel* label = txtLv.Get()) label->SetText(std::to_string(level + 1));
    RefreshStar();
    RefreshFruit();
    RefreshItemState();
}

void LvItem::RefreshStar() {
    engine::Node* root = starRoot.Get();
    if (!root) return;
    const int stars = DataManager::I().GetStarByLv(mLv);
    int j = 0;
    for (engine::Node* star : root->Children()) {
        // With 2 stars earned and three children the looks become 1, 1, 0. A child without the
        // component still takes up a place in the count.
        if (auto* look = star->GetComponent<KluvUI::UIFrameIndex>()) look->SetIndex(j < stars ? 1 : 0);
        ++j;
    }
}

void LvItem::RefreshFruit() {
    const int fruit = NewFruitOf(mLv);
    if (engine::Node* badge = goNewFruit.Get()) badge->SetActive(fruit >= 0);
    if (fruit < 0) return;
    // The fruit type id is used directly as the atlas index, so the atlas frames must be in fruit
    // id order.
    if (KluvUI::UIAtlasFrame* icon = afFruit.Get()) icon->SetIndex(fruit);
}

void LvItem::RefreshItemState() {
    const int saved = DataManager::I().Lv();
    // With saved level 5, node 4 is Over, node 5 is Ing and node 6 is No. The enum values double
    // as frame indices, so they must not be reordered alone.
    state_ = saved < mLv ? E_LvState::No : saved == mLv ? E_LvState::Ing : E_LvState::Over;
    if (KluvUI::UIFrameIndex* look = fiItemState.Get()) look->SetIndex(static_cast<int>(state_));
    engine::Node* badge = goNewFruit.Get();
    // The lock is touched only while the badge is on; otherwise it keeps its last setting. This is
    // why RefreshFruit has to run first.
    if (engine::Node* lock = goLock.Get(); lock && badge && badge->ActiveSelf())
        lock->SetActive(state_ == E_LvState::No);
    EnableImgItemMove(state_ == E_LvState::Ing);
}

void LvItem::EnableImgItemMove(bool on) {
    if (KluvUI::UIFrameIndex* look = fiItemState.Get()) {
        engine::Node* node = look->GetNode();
        // Repeated refreshes would otherwise stack pulses on one node. A pulse may be stopped
        // partway, at a scale such as 1.06, so the scale is put back to 1.
        if (engine::tween::IsTweening(engine::TweenId(node))) {
            engine::tween::Kill(engine::TweenId(node));
            node->SetLocalScale({1, 1, 1});
        }
        if (on) {
            engine::Sequence pulse = engine::tween::NewSequence();
            pulse.Append(engine::tween::Scale(node, glm::vec3(1.1f, 1.1f, 1.f), 1.f));
            pulse.Append(engine::tween::Scale(node, glm::vec3(1.f), 1.f));
            // The two one-second halves repeat without end; the node's own id is what lets the
            // next call find and stop them.
            pulse.SetLoops(-1).SetId(engine::TweenId(node));
        }
    }
    if (engine::Node* water = psWater.Get()) water->SetActive(on);
    if (engine::Node* pointer = goPoint.Get()) pointer->SetActive(on);
}

void LvItem::OnBtnLv() {
    // Compares with the current save rather than state_, so a node drawn before the save moved on
    // still answers correctly.
    if (DataManager::I().Lv() < mLv) {
        TipManager::I().ShowMsg(KluvUtils::I18n::I18N::I().GetValue(kLockedTipKey));
        return;
    }
    // Stored before the event goes out, so a listener that reads the level finds the chosen one.
    GameData::I().SetLv(mLv);
    KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::OnStartGame);
}
