#pragma once
// The developers' level jump: a level number typed into the field, or the play button, starts that
// level through "OnStartGame".
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

class EditorTheme : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EditorTheme";
    static constexpr std::string_view kThemeIndexKey = "EditorThemeIndex";
    static constexpr int kDefaultThemeIndex = 1000;

    int themeIndex = 0;
    engine::Ref<engine::InputField> themeLv;

    static void Describe(engine::TypeInfo<EditorTheme>& type);

    /// A whole number sets the running level (in the level cycle) and starts it; any other text is
    /// ignored, so a slip of the keyboard starts nothing.
    void On_End_Edit_Click(std::string text);
    void OnBtnClick(engine::Button* button);
    void SaveTemplate() {}

    /// The whole number the text holds (blanks around it allowed), or nothing.
    static std::optional<long long> ParseLevel(std::string_view text);

private:
    void Start() override;
};
