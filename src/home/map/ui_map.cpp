/*
 * Runs the level map: a recycled list of pages, the bottom buttons with their red points, and the
 * slide of the bottom groups. Init refreshes the list and scrolls it to the saved level, slides
 * the buttons in and starts a delayed check that may open the sign-in window. List positions run
 * from the top, items from the bottom, and a page's index is its item number minus one, since item
 * 0 is the start page. The saved level in DataManager steers the scroll target, the level text and
 * the play button.
 */
#include "home/map/ui_map.h"

#include <algorithm>

#include "app/config_manager.h"
#include "app/data_manager.h"
#include "app/game_data.h"
#include "app/ui_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tweens.h"
#include "home/map/lv_item.h"
#include "home/map/package.h"
#include "home/sign_in_manager.h"
#include "home/task_manager.h"
#include "home/top_root.h"
#include "home/ui_game_sign_in.h"
#include "home/ui_game_task.h"
#include "ui_kit/tweens/red_point_pulse.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"

using KluvEvents::GlobalEvent;
using KluvEvents::GlobalEvents;

namespace {

// The seconds for which the task button ignores further taps after one has been accepted.
constexpr float kTaskCooldown = 0.25f;
constexpr float kScrollSeconds = 0.8f;
// How far the content climbs past its resting place when the current item is at the end of the
// map; kOpeningDrop is how far below it the content starts otherwise.
constexpr float kRiseAtEnd = 150.f;
constexpr float kOpeningDrop = 250.f;

void ShowRedPoint(engine::UiImage* image, bool show) {
    if (!image) return;
    image->GetNode()->SetActive(show);
    // The pulse is started only for a visible point, after its node has been activated.
    if (show) KluvUI::PulseRedPoint(image);
}

}  // namespace

void UIMap::Describe(engine::TypeInfo<UIMap>& type) {
    type.Field("mPageListView", &UIMap::mPageListView)
        .Field("pageFolder", &UIMap::pageFolder)
        .Field("zeroPos", &UIMap::zeroPos)
        .Field("FirstItemLevelCount", &UIMap::FirstItemLevelCount)
        .Field("ItemLevelCount", &UIMap::ItemLevelCount)
        .Field("levelCount", &UIMap::levelCount)
        .Field("LvText", &UIMap::LvText)
        .Field("btnGame", &UIMap::btnGame)
        .Field("btnSignin", &UIMap::btnSignin)
        .Field("btnTask", &UIMap::btnTask)
        .Field("mIsFrist", &UIMap::mIsFrist)
        .Field("signinPoint", &UIMap::signinPoint)
        .Field("taskPoint", &UIMap::taskPoint)
        .Field("botNode", &UIMap::botNode)
        .Field("posIn_botNode", &UIMap::posIn_botNode)
        .Field("posOut_botNode", &UIMap::posOut_botNode)
        .Field("botRightDownNode", &UIMap::botRightDownNode)
        .Field("pos_in_BotRightDown", &UIMap::pos_in_BotRightDown)
        .Field("pos_out_BotRightDown", &UIMap::pos_out_BotRightDown)
        .Field("botLeftDownNode", &UIMap::botLeftDownNode)
        .Field("pos_in_BotLeftDown", &UIMap::pos_in_BotLeftDown)
        .Field("pos_out_BotLeftDown", &UIMap::pos_out_BotLeftDown)
        .Field("tween_Speed", &UIMap::tween_Speed)
        .Method("Init", &UIMap::Init)
        .Method("Close", &UIMap::Close)
        .Method("InitGame", &UIMap::InitGame)
        .Method("Test", &UIMap::Test);
}

// The division rounds down and one is added: 24 levels with 5 first and 10 per page give 19 / 10 +
// 1 = 2. The guard keeps a zero page size out of the division, and the result is at least 1.
int UIMap::PageCount(int levels, int firstCount, int pageSize) {
    if (pageSize <= 0 || levels <= firstCount) return 1;
    return (levels - firstCount) / pageSize + 1;
}

// The saved level counts from 0, so one is added to make it a number of levels. Saved 17 with 5
// first and 10 per page gives 13 / 10 + 1 = 2. The result is at least 1, so the start page, item
// 0, is not chosen as the target.
int UIMap::CurrentItem(int savedLevel, int firstCount, int pageSize) {
    if (pageSize <= 0 || savedLevel + 1 <= firstCount) return 1;
    return (savedLevel + 1 - firstCount) / pageSize + 1;
}

// A positive levelCount set on the component overrides the number of configured levels.
int UIMap::LevelCount() const { return levelCount > 0 ? levelCount : ConfigManager::I().LevelCount(); }

void UIMap::Wake() {
    engine::Ref<UIMap> self(this);
    // The helper borrows self by reference only while Wake runs; each listener copies the Ref, so
    // it outlives this function and does nothing once the map has gone. A button that is not
    // assigned is skipped.
    auto bind = [&self](engine::Ref<engine::Button>& button, void (UIMap::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, handler] {
                if (UIMap* map = self.Get()) (map->*handler)();
            });
    };
    bind(btnGame, &UIMap::OnGameBtnClick);
    bind(btnSignin, &UIMap::SigninBtnClick);
    bind(btnTask, &UIMap::TaskBtnClick);
}

void UIMap::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::OnStartGame, this, &UIMap::InitGame);
    GlobalEvent::AddListener(GlobalEvents::OnRefreshLanguage, this, &UIMap::RefreshLanguage);
    GlobalEvent::AddListener(GlobalEvents::RefreshRedPoint, this, &UIMap::RefreshRedPoint);
    GlobalEvent::AddListener(GlobalEvents::RefreshUIRect, this, &UIMap::RefreshUIRect);
}

// Mirrors OnEnable pair by pair. A listener added there must be removed here with the same
// handler, or a hidden map would keep reacting and be registered twice when shown again.
void UIMap::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::OnStartGame, this, &UIMap::InitGame);
    GlobalEvent::RemoveListener(GlobalEvents::OnRefreshLanguage, this, &UIMap::RefreshLanguage);
    GlobalEvent::RemoveListener(GlobalEvents::RefreshRedPoint, this, &UIMap::RefreshRedPoint);
    GlobalEvent::RemoveListener(GlobalEvents::RefreshUIRect, this, &UIMap::RefreshUIRect);
}

void UIMap::Update() {
    // Used only by TaskBtnClick when there is no TopRoot to hold the cooldown; it stops at 0 and
    // does not run negative.
    if (ownCooldown_ > 0)
        ownCooldown_ =
            std::max(0.f, ownCooldown_ - static_cast<float>(engine::Engine::Current().GetTime().deltaTime));
}

void UIMap::Init() {
    RefreshMap();
    RefreshLanguage();
    Tween(true, true);
    RefreshSigninPoint();
    RefreshTaskPoint();
    StartRoutine(DelayEvents());
}

engine::Routine UIMap::DelayEvents() {
    co_await engine::Seconds(0.25);
    SignInManager& signIn = SignInManager::I();
    // Going by its use, the flag means that the sign-in window is still due: it must be true for
    // the window to open, and it is cleared right after. If today is already signed, it stays as
    // it was.
    if (signIn.AlreadyShowSignIn && !signIn.IsSignedToday()) {
        SigninBtnClick();
        signIn.AlreadyShowSignIn = false;
    }
}

void UIMap::Close() { GetNode()->SetActive(false); }

// Slides the three bottom groups in or out under one shared tween id. The action belongs to the
// last group, so it runs once, when that group arrives.
void UIMap::Tween(bool open, bool animate, std::function<void()> action) {
    // Stops a slide that is still running, so that opening and closing do not pull the same nodes
    // in opposite directions.
    engine::tween::Kill(engine::TweenId(kTweenId));
    struct Group {
        engine::Node* node;
        engine::Node* in;
        engine::Node* out;
    };
    // botNode must stay third, because the test below picks the group that carries the action by
    // its place in this array.
    const Group groups[] = {{botRightDownNode.Get(), pos_in_BotRightDown.Get(), pos_out_BotRightDown.Get()},
                            {botLeftDownNode.Get(), pos_in_BotLeftDown.Get(), pos_out_BotLeftDown.Get()},
                            {botNode.Get(), posIn_botNode.Get(), posOut_botNode.Get()}};
    const float seconds = animate ? tween_Speed : 0.f;
    for (const Group& group : groups) {
        const bool last = &group == &groups[2];
        engine::Node* from = open ? group.out : group.in;
        engine::Node* to = open ? group.in : group.out;
        // A group without a node or a target is skipped, but if it is the last one the action runs
        // at once, so the caller is not left waiting for it.
        if (!group.node || !to) {
            if (last && action) action();
            continue;
        }
        // Only an animated slide jumps to its starting point first; otherwise the node goes to the
        // target from where it stands, in zero seconds.
        if (animate && from) group.node->SetPosition(from->Position());
        engine::Tween move = engine::tween::Move(group.node, to->Position(), seconds)
                                 .SetEase(engine::Ease::InOutSine)
                                 .SetId(engine::TweenId(kTweenId));
        if (last && action) move.OnComplete(action);
    }
}

void UIMap::RefreshUIRect() {
    if (engine::Node* node = botRightDownNode.Get()) node->SetLocalPosition({0, 0, 0});
    if (engine::Node* node = botLeftDownNode.Get()) node->SetLocalPosition({0, 0, 0});
    // Puts the groups at their open positions without a visible slide, since the markers may have
    // moved with the new layout.
    Tween(true, false);
}

void UIMap::RefreshLanguage() {
    // The saved level counts from 0 and the text from 1, so a save of 0 shows level 1.
    if (engine::TextLabel* label = LvText.Get())
        label->SetText(KluvUtils::I18n::I18N::I().GetValue("level_key",
                                                           {std::to_string(DataManager::I().Lv() + 1)}, {}));
}

void UIMap::RefreshSigninPoint() { ShowRedPoint(signinPoint.Get(), !SignInManager::I().IsSignedToday()); }

void UIMap::RefreshTaskPoint() { ShowRedPoint(taskPoint.Get(), TaskManager::I().CanShowTaskPoint()); }

void UIMap::RefreshRedPoint() {
    RefreshSigninPoint();
    RefreshTaskPoint();
}

engine::Node* UIMap::Content() const {
    engine::RecyclingList* list = mPageListView.Get();
    engine::ScrollRect* scroll = list ? list->scrollRect.Get() : nullptr;
    // Falls back to a ScrollRect on the list's own node when the list has none assigned. Callers
    // must be ready for null, as there may be no list, scroll area or content.
    if (!scroll && list) scroll = list->GetComponent<engine::ScrollRect>();
    return scroll ? scroll->content.Get() : nullptr;
}

void UIMap::RefreshMap() {
    engine::RecyclingList* list = mPageListView.Get();
    if (!list) return;
    const int items = ItemCount();
    if (mIsFrist) {
        mIsFrist = false;
        // The list runs from the top of the map down; items count from the map's start at the
        // bottom, so the two are mirrored.
        engine::Ref<UIMap> self(this);
        // Set before SetCount, so the callback is in place when the list begins to fill its cells.
        // It holds a Ref because the list may ask for a cell after the map has gone.
        list->SetFill([self](engine::Node* cell, int listIndex) {
            UIMap* map = self.Get();
            engine::RecyclingList* view = map ? map->mPageListView.Get() : nullptr;
            // With 4 items, list index 0 at the top is item 3, and list index 3 at the bottom is
            // item 0, the start page.
            if (view) map->OmGetItemByIndex(cell, view->Count() - 1 - listIndex);
        });
        list->SetCount(items);
    } else {
        // Later visits keep the list and its count and redraw only the pages in place, so progress
        // made since then shows up.
        RefreshMapSelf();
    }
    const int item = CurrentItem(DataManager::I().Lv(), FirstItemLevelCount, ItemLevelCount);
    engine::Log::Info("item_index__{}", item);
    ScrollToItem(item, item == items);
}

// Takes a page index; one is added because the start page occupies item 0.
void UIMap::Test(int index) { ScrollToItem(index + 1, false); }

// Works in two steps: the list jumps to the item's cell, then the content is shifted so that the
// current level node sits at the height of zeroPos. The closing tween is only for show.
void UIMap::ScrollToItem(int item, bool riseAtEnd) {
    engine::RecyclingList* list = mPageListView.Get();
    engine::Node* content = Content();
    if (!list || !content) return;
    // Has to come first: GetNowLvPos searches active cells only, so the target page must have been
    // brought into the list. The index is mirrored as in the fill callback.
    list->ScrollToIndex(list->Count() - 1 - item);
    const float zero = zeroPos ? zeroPos->Position().y : 0.f;
    // With zeroPos at height 300 and the node at 450 this is -150, and the content moves down by
    // 150. Both heights are world positions, so the shift is applied to the world position too.
    const float d = zero - GetNowLvPos().y;
    engine::Log::Info("moveY:{}", d);
    content->SetPosition(content->Position() + glm::vec3(0, d, 0));
    // Read after the shift and in local space, because the tweens below move the content locally.
    const glm::vec3 rest = content->LocalPosition();
    // An earlier scroll may still be running, and it would fight the new one over the same
    // content.
    engine::tween::KillTweensOf(content);
    if (riseAtEnd) {
        engine::tween::MoveLocal(content, rest + glm::vec3(0, kRiseAtEnd, 0), kScrollSeconds);
    } else {
        // Starts 250 below the resting place and glides up to it, so the map ends exactly on the
        // current level.
        content->SetLocalPosition({rest.x, rest.y - kOpeningDrop, 0});
        engine::tween::MoveLocal(content, rest, kScrollSeconds);
    }
}

void UIMap::RefreshMapSelf() {
    engine::Node* content = Content();
    if (!content) return;
    for (engine::Node* cell : content->Children()) {
        // Inactive cells are passed over, so only pages now on display are redrawn; each keeps the
        // page index it was last given.
        if (!cell->ActiveInHierarchy()) continue;
        if (auto* page = cell->GetComponentInChildren<Package>(false)) page->RefreshSelf();
    }
}

// Finds the node whose level equals the saved one. It relies on mLv, so the pages must have been
// refreshed before. A zero vector stands for not found, and callers cannot tell it from a real
// position at the origin.
glm::vec3 UIMap::GetNowLvPos() const {
    engine::Node* content = Content();
    if (!content) return glm::vec3(0);
    const int saved = DataManager::I().Lv();
    for (engine::Node* cell : content->Children()) {
        if (!cell->ActiveInHierarchy()) continue;
        auto* page = cell->GetComponentInChildren<Package>(false);
        engine::Node* root = page ? page->trsLvRoot.Get() : nullptr;
        if (!root) continue;
        for (engine::Node* node : root->Children())
            if (auto* item = node->GetComponent<LvItem>(); item && item->mLv == saved)
                return node->Position();
    }
    return glm::vec3(0);
}

// Puts the right kind of page into a recycled cell and numbers it. An existing page of the same
// kind is reused; an index outside the items gives null and leaves the cell untouched.
engine::Node* UIMap::OmGetItemByIndex(engine::Node* cell, int index) {
    if (!cell || index < 0 || index >= ItemCount()) return nullptr;
    const std::string_view kind = index == 0 ? kStartPage : kLevelPage;
    engine::Node* page = nullptr;
    for (engine::Node* child : cell->Children()) {
        // Pages are recognised by name, and the active check leaves out one that has been switched
        // off for removal.
        if (child->Name() == kind && child->ActiveSelf())
            page = child;
        else if (child->GetComponent<Package>()) {
            // A page of the other kind from the cell's last entry.
            child->SetActive(false);
            // Already switched off above, so even if it lingers for a while it is neither seen nor
            // matched as a page.
            engine::Destroy(child);
        }
    }
    if (!page) {
        page = engine::Instantiate(pageFolder + std::string(kind), cell);
        if (!page) return nullptr;
        // The new instance may carry another name, and the search above would then miss it and
        // build a second page the next time the cell is filled.
        page->SetName(std::string(kind));
        page->SetActive(true);
    }
    // The cell is named after its page index: item 3 becomes "2", and the start page becomes "-1".
    cell->SetName(std::to_string(index - 1));
    if (auto* package = page->GetComponent<Package>()) package->Refresh(index - 1);
    return page;
}

void UIMap::OnGameBtnClick() {
    // The play button uses the saved level, whereas a tap on a level node picks that node's own;
    // both then raise the same event.
    GameData::I().SetLv(DataManager::I().Lv());
    GlobalEvent::Dispatcher(GlobalEvents::OnStartGame);
}

void UIMap::SigninBtnClick() {
    UIManager* windows = UIManager::Instance();
    // Leaves an open sign-in window alone, so neither a second tap nor the delayed check
    // initialises it again.
    if (!windows || windows->IsWindowOpen<UIGameSignIn>()) return;
    if (UIGameSignIn* signIn = windows->GetWindow<UIGameSignIn>(true)) signIn->Init();
}

void UIMap::TaskBtnClick() {
    TopRoot* top = TopRoot::Instance();
    // When a TopRoot exists its counter decides, so the cooldown is shared with whatever else uses
    // that counter; otherwise the map's own counter does. The new cooldown below is written to the
    // same one, even if no panel was opened.
    if (top ? top->NextClickBtnTime > 0 : ownCooldown_ > 0) return;
    UIManager* windows = UIManager::Instance();
    if (UIGameTask* panel = windows ? windows->GetWindow<UIGameTask>(true) : nullptr)
        panel->Init(PanelAnimateState::MOVE_LEFT);
    if (top)
        top->NextClickBtnTime = kTaskCooldown;
    else
        ownCooldown_ = kTaskCooldown;
}
