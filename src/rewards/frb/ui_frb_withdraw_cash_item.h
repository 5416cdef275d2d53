#pragma once
// An amount option of the simulated cash-out panel. A grey option cannot be chosen.
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

class UIFRBWithdrawCashItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIFRBWithdrawCashItem";
    static constexpr glm::vec4 kBadColour{0.705f, 0.705f, 0.705f, 1.f};
    static constexpr glm::vec4 kGrayText{171 / 255.f, 171 / 255.f, 171 / 255.f, 1.f};
    static constexpr glm::vec4 kNormalText{155 / 255.f, 72 / 255.f, 40 / 255.f, 1.f};

    engine::Ref<engine::TextLabel> txtValue;
    engine::Ref<engine::TextLabel> txtLeftTip;
    engine::Ref<engine::Node> goRemainTimesRoot;
    /// The cell's toggle; the root's own when left empty.
    engine::Ref<engine::Toggle> toggle;

    static void Describe(engine::TypeInfo<UIFRBWithdrawCashItem>& type);

    /// "#RRGGBB" (either case) as a colour; anything else is a neutral grey.
    static glm::vec4 htmlToColor(std::string_view html);
    void GrayState(bool isGray);
    void OnToggleClick(bool isOn);

private:
    void Wake() override;
};
