#pragma once
// Flips a two-frame picture every 0.2 s: a small wobble for the waiting overlay.
#include <string_view>

#include "engine/scene/component.h"
#include "ui_kit/switch/index_components.h"

class DoFrameAni : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "DoFrameAni";

    /// The frame switch on the same node, taken at start.
    engine::Ref<KluvUI::UIFrameIndex> frameIndex;
    float timer = 0;
    float timerUnit = 0.2f;
    /// Flips so far; the first flip shows frame 1.
    int index = 0;

    static void Describe(engine::TypeInfo<DoFrameAni>& type);

private:
    void Start() override;
    void Update() override;
};
