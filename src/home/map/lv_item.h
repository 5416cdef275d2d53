#pragma once
// One level node of the map: its number, best stars, the badge of the fruit it introduces, and
// whether it is passed, the one to play now, or still locked.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/atlas_frame.h"
#include "ui_kit/switch/index_components.h"

class LvItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LvItem";
    /// The text key of the toast a locked node shows when tapped.
    static constexpr std::string_view kLockedTipKey = "map_level_locked";

    /// The looks of `fiItemState`, by index.
    enum class E_LvState { Ing = 0, Over = 1, No = 2 };

    engine::Ref<KluvUI::UIFrameIndex> fiItemState;
    engine::Ref<KluvUI::UIAtlasFrame> afFruit;
    engine::Ref<engine::Node> goNewFruit;
    engine::Ref<engine::Node> goLock;
    /// One child per star, each with a UIFrameIndex (0 empty, 1 earned).
    engine::Ref<engine::Node> starRoot;
    engine::Ref<engine::Node> psWater;
    engine::Ref<engine::Node> goPoint;
    engine::Ref<engine::TextLabel> txtLv;
    engine::Ref<engine::Button> lvbtn;
    /// The saved level when the node was last refreshed.
    int mRecordMaxLv = 0;
    int mLv = 0;

    static void Describe(engine::TypeInfo<LvItem>& type);

    int lv() const { return mLv; }
    E_LvState State() const { return state_; }

    /// Shows level `level` (counted from 0) against the saved level.
    void Refresh(int level);
    void RefreshStar();
    void RefreshFruit();
    void RefreshItemState();
    /// The pulse of the current node, with its water and pointer.
    void EnableImgItemMove(bool on);
    /// A locked node shows a toast; any other starts its level.
    void OnBtnLv();

    /// The fruit type a level introduces, or -1 when it introduces none (or its row is unreadable).
    static int NewFruitOf(int level);

private:
    void Wake() override;

    E_LvState state_ = E_LvState::No;
};
