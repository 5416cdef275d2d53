#pragma once
// The small window behind the simulated balance's withdraw button: how far the balance is towards
// a withdrawal, as a bar and as "balance/10000", and two buttons that both close it.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UIFRBWithdraw : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIFRBWithdraw";

    /// A filled image.
    engine::Ref<engine::UiImage> bar;
    engine::Ref<engine::TextLabel> barTxt;
    /// The window's entrance and exit; found on the root when left empty.
    engine::Ref<KluvUI::UIPopAnimate> pop;

    static void Describe(engine::TypeInfo<UIFRBWithdraw>& type);

    /// Plays the entrance and shows the balance as it is now.
    void Init();
    void Close();
    /// "btnInComplete" and "btnGain" close the window.
    void OnBtnClick(engine::Button* button);

private:
    void Wake() override;
    void Start() override;
};
