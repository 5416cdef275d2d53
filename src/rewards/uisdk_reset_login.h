#pragma once
// A notice for while the game logs in anew: only its entrance and exit so far.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UISDKResetLogin : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKResetLogin";

    /// The window's enter and exit; found on the root when left empty.
    engine::Ref<KluvUI::UIPopAnimate> pop;

    void Init();
    void Close();

    static void Describe(engine::TypeInfo<UISDKResetLogin>& type);

private:
    void Wake() override;
};
