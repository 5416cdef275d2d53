#pragma once
// The notice that the product may not be used here. It offers no way back into the game: closing
// it quits.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "ui_kit/pop/ui_pop_animate.h"

class UISDKPopProhibit : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UISDKPopProhibit";

    /// The window's enter and exit; found on the root when left empty.
    engine::Ref<KluvUI::UIPopAnimate> pop;

    void Init();
    /// Plays the exit and asks the application to quit at once, without waiting for the exit.
    void Close();

    static void Describe(engine::TypeInfo<UISDKPopProhibit>& type);

private:
    void Wake() override;
};
