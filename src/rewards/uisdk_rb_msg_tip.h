#pragma once
// One toast: a bubble whose width follows its text, that rises a little, fades and destroys itself
// two seconds after it was shown.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

class UISDKRBMsgTip : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKRBMsgTip";
    /// Past this width (text units times font size) the label stops growing and holds kMaxSize.
    static constexpr float kMaxWidth = 720.f;
    static constexpr float kMaxHeight = 43.f;

    /// The text; it carries a horizontal size fitter. The toast's root carries a canvas group.
    engine::Ref<engine::TextLabel> txtInfo;

    /// Shows the text and runs the toast to its end.
    void Msg(std::string msg);

    static void Describe(engine::TypeInfo<UISDKRBMsgTip>& type);

private:
    void OnDestroy() override;
};

/// The length of a UTF-8 text in UTF-16 code units: characters beyond the basic plane count twice.
size_t Utf16Length(std::string_view text);
