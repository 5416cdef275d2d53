#pragma once
// Reports which child button was pressed, by the child's name or by its sibling index.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace KluvUI {

class UIButtonGroup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIButtonGroup";
    enum class Mode { Name = 0, Index = 1 };
    using ButtonEvent = engine::Event<std::string>;
    using ButtonIndexEvent = engine::Event<int>;

    Mode mode = Mode::Index;
    /// Raised with the pressed child's name in Name mode.
    ButtonEvent OnButtonDown;
    /// Raised with the pressed child's sibling index in Index mode.
    ButtonIndexEvent OnButtonDownIndex;
    int lastSelectIndex = 0;
    /// Kept for data written against it; never updated.
    std::string lastSelectName;
    engine::Ref<engine::Node> lastSelectNode;

    static void Describe(engine::TypeInfo<UIButtonGroup>& type);

    void OnButtonClick(engine::Node* child);

    void Wake() override;
};

}  // namespace KluvUI
