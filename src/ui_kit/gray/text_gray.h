#pragma once
// Greys the labels under a node and gives each its own colour back afterwards.
#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

namespace KluvUI {

class TextGray : public engine::Component {
public:
    static constexpr glm::vec4 kGray{171 / 255.f, 171 / 255.f, 171 / 255.f, 1.f};

    std::vector<engine::Ref<engine::TextLabel>> exitGrayArr;
    std::vector<engine::Ref<engine::TextLabel>> txtGrayArr;
    /// Each label's colour when the component woke, by the label's instance id.
    std::map<int64_t, glm::vec4> txtColorRecord;

    void SetIsGray(bool gray);

    static void Describe(engine::TypeInfo<TextGray>& type);
    void Wake() override;
};

}  // namespace KluvUI
