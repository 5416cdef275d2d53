#pragma once
// The reward-received pop-up: a number that counts up to the amount and a close button that grows
// in half a second later.
#include <functional>
#include <string>
#include <string_view>

#include "app/item_slot.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

class UIPopGetRewards : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPopGetRewards";

    engine::Ref<engine::TextLabel> addADMoney_num;
    engine::Ref<engine::Node> nextButton;
    std::function<void()> callback;

    static void Describe(engine::TypeInfo<UIPopGetRewards>& type);

    void Init(const std::string& type, int value, std::function<void()> onClose);
    void Init(const ItemSlot& slot, std::function<void()> onClose);
    /// Bound to the close button with "close". A second press while the window closes does
    /// nothing, so the callback (which pays) runs once a showing.
    void OnButtonDown(std::string type);

private:
    engine::Routine GetReward();
    bool closing_ = false;
};
