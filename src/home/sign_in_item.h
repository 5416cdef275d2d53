#pragma once
// A day cell of the sign-in window and one reward icon inside it (also used by the day-7 chest).
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/ui_switch_child.h"

class SignInRewardItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SignInRewardItem";

    engine::Ref<KluvUI::UISwitchChild> Icon;
    engine::Ref<engine::TextLabel> IconNum;

    static void Describe(engine::TypeInfo<SignInRewardItem>& type) {
        type.Field("Icon", &SignInRewardItem::Icon).Field("IconNum", &SignInRewardItem::IconNum);
    }
};

class SignInItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SignInItem";
    static constexpr int kBgClaimed = 0;
    static constexpr int kBgNotClaimed = 1;

    engine::Ref<engine::TextLabel> dayText;
    engine::Ref<engine::UiImage> NowBg;
    engine::Ref<KluvUI::UISwitchChild> Daybg;
    engine::Ref<engine::Node> SignInEnd;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Node> SignInRewardNode;

    static void Describe(engine::TypeInfo<SignInItem>& type);

    /// The reward icons under the reward node, in order.
    std::vector<SignInRewardItem*> SignInRewardItems() const;
    /// Shows or hides the open day's highlight; shown, it blinks without end.
    void ShowNowBg(bool show);
};
