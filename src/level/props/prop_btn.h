#pragma once
// A prop button of the level screen: the prop's picture with its count ("+" when none is left,
// "∞" while props are infinite) or its lock, and a press that uses the prop. The prop component
// itself sits on the same node.
//
//   {"use": "level/props/prop_btn_knife"}
#include <functional>
#include <string_view>

#include "app/e_prop_type.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/switch/index_components.h"
#include "ui_kit/switch/ui_switch_child.h"

class PropBtn : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PropBtn";

    engine::Ref<engine::TextLabel> propNum;
    E_PropType e_PropType = E_PropType::Other;
    engine::Ref<engine::Button> propBtn;
    engine::Ref<KluvUI::UIFrameIndex> bgState;
    engine::Ref<KluvUI::UISwitchChild> numState;
    engine::Ref<engine::Node> lockRoot;
    engine::Ref<engine::UiImage> itemIcon;

    /// Opens the buy window for a prop; the window plugs itself in here. Unset, a press on an
    /// empty button does nothing.
    static inline std::function<void(E_PropType)> openBuyWindow;

    static void Describe(engine::TypeInfo<PropBtn>& type);

    void RefreshPropData();
    void PropClick();
    void RefreshLanguage() {}

    /// Whether the button shows the prop as available (basic props always are).
    bool IsAvailable() const;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
