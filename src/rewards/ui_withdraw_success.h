#pragma once
// Shown after a successful order: the order is on its way, and the player's group link.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text_label.h"

class UIWithdrawSuccess : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIWithdrawSuccess";

    engine::Ref<engine::TextLabel> httpsTxt;
    /// The link with its caption and button; shown and hidden with the link text.
    engine::Ref<engine::Node> linkGroup;
    std::string url;

    static void Describe(engine::TypeInfo<UIWithdrawSuccess>& type);

    void Init();
    /// Opens the group link when it is a web address.
    void OnButtonClick();
    void Close();
};
