#pragma once
// Adds one, two, three and no dots to a label, over and over, while something loads.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

class UISDKLoadingDot : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKLoadingDot";

    /// The label on the same node, taken at start when left empty.
    engine::Ref<engine::TextLabel> txt;
    /// The label's text when the dots began.
    std::string strBase;

    static void Describe(engine::TypeInfo<UISDKLoadingDot>& type);

private:
    void Start() override;
    void OnDestroy() override;
};
