#pragma once
// Drives the gallery's typewriter page: types a sample line with a style tag and speed marks,
// types it again on "Replay" and shows the rest at once on "Skip to end".
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui_kit/text/ui_text_type.h"

namespace game {

class TypewriterPage : public engine::Component {
public:
    /// Typed at the default speed, slower inside the first mark and quick after the second.
    static constexpr const char* kSample =
        "Welcome to the <b>juice bar</b>! [speed=0.14]Blending...[speed=0.03] your smoothie is ready.";

    engine::Ref<KluvUI::UITextType> typer;
    engine::Ref<engine::Button> replay;
    engine::Ref<engine::Button> skip;
    engine::Ref<engine::TextLabel> status;

    static void Describe(engine::TypeInfo<TypewriterPage>& type);

    void Replay();
    void Skip();

private:
    void Start() override;
    void SetStatus(const char* text);
};

}  // namespace game
