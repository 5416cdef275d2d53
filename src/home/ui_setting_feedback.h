#pragma once
// A small feedback form whose buttons only close it: nothing is sent anywhere.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UIPopFeedBack : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIPopFeedBack";

    engine::Ref<KluvUI::UIPopAnimate> pop;

    static void Describe(engine::TypeInfo<UIPopFeedBack>& type);

    void Init();
    /// Bound with "submit" and "close".
    void OnButtonDown(std::string type);
    void Close();

private:
    void Wake() override;
};
