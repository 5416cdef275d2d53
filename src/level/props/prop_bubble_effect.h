#pragma once
// A shine that sweeps across a prop's picture, over and over: its material's "_ShineLocation"
// runs from 0 to 1 `speed` times a second.
#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

class PropBubbleEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PropBubbleEffect";

    float progress = 0;
    engine::Ref<engine::SpriteRenderer> sp;
    float speed = 1;

    static void Describe(engine::TypeInfo<PropBubbleEffect>& type);

    void Wake() override;
    void Update() override;
};
