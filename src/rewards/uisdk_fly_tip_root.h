#pragma once
// The floating gain text of the cash balance widget: it appears with the amount, rises and goes.
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

class UISDKFlyTipRoot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKFlyTipRoot";
    static constexpr float kRise = 200;
    static constexpr float kWait = 0.15f;
    static constexpr float kRiseTime = 0.7f;
    static constexpr float kLinger = 0.2f;

    engine::Ref<engine::TextLabel> txtInfo;
    /// Rise in the parent's space; otherwise in the world's.
    bool isLocalMove = true;
    /// Where every rise starts, taken when the component wakes.
    glm::vec3 posInit{0.f};

    static void Describe(engine::TypeInfo<UISDKFlyTipRoot>& type);

    /// Shows "+value" (a value of 0 or below as it is) and lets it rise; the text is gone 1.05 s later.
    void Fly(int value);

private:
    void Wake() override;
};
