#pragma once
// Drives the gallery's layouts page: fruit added to and taken from a circle layout, and a row
// layout showing more or fewer of its stars.
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui_kit/layouts/bhv_line_layout.h"
#include "ui_kit/layouts/ui_circle_layout.h"

namespace game {

class LayoutsPage : public engine::Component {
public:
    static constexpr int kMaxOnCircle = 12;

    engine::Ref<KluvUI::UICircleLayout> circle;
    /// What a new child of the circle is made from; it stays hidden.
    engine::Ref<engine::Node> cell;
    engine::Ref<engine::Button> add, remove;
    engine::Ref<engine::TextLabel> circleCount;
    engine::Ref<KluvBehaviour::BhvLineLayout> line;
    engine::Ref<engine::Button> fewer, more;
    engine::Ref<engine::TextLabel> lineCount;

    static void Describe(engine::TypeInfo<LayoutsPage>& type);

    void AddToCircle();
    void RemoveFromCircle();
    void ChangeRow(int by);

private:
    void Start() override;
    void RefreshCounts();
};

}  // namespace game
