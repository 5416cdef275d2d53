#pragma once
// Blinks the image on its node between its own colour and a glow colour, one switch an interval.
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace KluvBehaviour {

class BhvColorAllInOne : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BhvColorAllInOne";

    /// While off the colour stays as it is until Reset.
    bool isEnable = true;
    glm::vec4 colorGlow{1.f};
    /// Seconds between switches.
    float interval = 1;
    /// Kept for data written against it; the blink does not read them.
    std::string mat;
    int propertyShaderID = 0;
    float currValue = 0;
    glm::vec4 mColorInit{1.f};
    engine::Ref<engine::UiImage> img;
    /// Switches so far.
    int mIndex = 0;

    static void Describe(engine::TypeInfo<BhvColorAllInOne>& type);

    /// Puts the image back to its own colour.
    void Reset();

    void Start() override;
    void Update() override;
};

}  // namespace KluvBehaviour
