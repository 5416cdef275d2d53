#pragma once
// The level map: a tall scrolling list of pages of level nodes, with the map's start at the bottom
// and the levels winding up from it, a play button for the saved level and the sign-in and task
// buttons with their red points. Any level start closes it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text_label.h"

class UIMap : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIMap";
    static constexpr const char* kTweenId = "UIMapTween";
    /// The page templates: the map's start (it holds no levels) and every page of levels.
    static constexpr std::string_view kStartPage = "package_1";
    static constexpr std::string_view kLevelPage = "package_2";

    engine::Ref<engine::RecyclingList> mPageListView;
    /// Where the page templates live, joined before their names.
    std::string pageFolder = "windows/map/";
    /// The current level's node is brought to this height when the map opens.
    engine::Ref<engine::Node> zeroPos;
    int FirstItemLevelCount = 1;
    int ItemLevelCount = 8;
    /// The number of levels the map offers; 0 takes the count the game advertises.
    int levelCount = 0;
    engine::Ref<engine::TextLabel> LvText;
    engine::Ref<engine::Button> btnGame;
    engine::Ref<engine::Button> btnSignin;
    engine::Ref<engine::Button> btnTask;
    bool mIsFrist = true;
    engine::Ref<engine::UiImage> signinPoint;
    engine::Ref<engine::UiImage> taskPoint;
    engine::Ref<engine::Node> botNode;
    engine::Ref<engine::Node> posIn_botNode;
    engine::Ref<engine::Node> posOut_botNode;
    engine::Ref<engine::Node> botRightDownNode;
    engine::Ref<engine::Node> pos_in_BotRightDown;
    engine::Ref<engine::Node> pos_out_BotRightDown;
    engine::Ref<engine::Node> botLeftDownNode;
    engine::Ref<engine::Node> pos_in_BotLeftDown;
    engine::Ref<engine::Node> pos_out_BotLeftDown;
    float tween_Speed = 0.25f;

    static void Describe(engine::TypeInfo<UIMap>& type);

    /// The number of list items for `levels` levels: the start item and the pages after it.
    /// A page size of 0 or less gives one item.
    static int PageCount(int levels, int firstCount, int pageSize);
    /// The list item that holds the saved level `savedLevel` (counted from 0).
    static int CurrentItem(int savedLevel, int firstCount, int pageSize);

    void Init();
    void Close();
    /// Listener of "OnStartGame": a level starts, so the map goes.
    void InitGame() { Close(); }
    /// Slides the three bottom groups in (open) or out, animated or at once; `action` runs when
    /// the middle group arrives.
    void Tween(bool open, bool animate, std::function<void()> action = nullptr);
    void RefreshMap();
    void RefreshMapSelf();
    void RefreshLanguage();
    void RefreshRedPoint();
    void RefreshSigninPoint();
    void RefreshTaskPoint();
    void RefreshUIRect();
    /// The world position of the saved level's node among the pages shown; the origin when none
    /// shows it.
    glm::vec3 GetNowLvPos() const;
    /// Puts the page of list item `index` into `cell` (reusing the page already there when it is
    /// of the right kind) and numbers it. Null, leaving the cell alone, for an index outside the
    /// list.
    engine::Node* OmGetItemByIndex(engine::Node* cell, int index);
    void OnGameBtnClick();
    void SigninBtnClick();
    void TaskBtnClick();
    /// Developer shortcut: scrolls to the page after item `index` with the opening drop.
    void Test(int index);

    /// The level count in force and the items of the list.
    int LevelCount() const;
    int ItemCount() const { return PageCount(LevelCount(), FirstItemLevelCount, ItemLevelCount); }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    engine::Routine DelayEvents();
    /// Brings item `item` into view, the saved level's node to `zeroPos`, then plays the drop
    /// (or the rise, past the last item).
    void ScrollToItem(int item, bool riseAtEnd);
    engine::Node* Content() const;

    // The task button's cool-down when the scene has no top bar to keep it.
    float ownCooldown_ = 0;
};
