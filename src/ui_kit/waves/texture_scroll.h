#pragma once
// Scrolls a repeating texture: on a scene renderer's own material, or on a UI image through a
// material the image is given for the purpose.
#include <glm/vec2.hpp>

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace KluvBehaviour {

class UVLooper : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UVLooper";

    /// Texture units a second.
    glm::vec2 uvSpeed{0.f};
    bool runInEditor = false;

    static void Describe(engine::TypeInfo<UVLooper>& type);
    void Update() override;

private:
    /// The node's mesh or sprite renderer's own material, or null when it has neither.
    std::shared_ptr<engine::Material> OwnMaterial() const;
};

}  // namespace KluvBehaviour

namespace KluvUI {

class UIScrollImage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIScrollImage";
    /// The plain UI shader, which adds the texture offset to every coordinate.
    static constexpr std::string_view kShader = "ui";

    glm::vec2 velocity{0.f};
    /// The texture offset now; it moves against `velocity`.
    glm::vec2 offset{0.f};
    engine::Ref<engine::UiImage> image;

    static void Describe(engine::TypeInfo<UIScrollImage>& type);
    void Wake() override;
    void Update() override;
    void OnDestroy() override;

    const std::shared_ptr<engine::Material>& ScrollMaterial() const { return material_; }

private:
    std::shared_ptr<engine::Material> material_;
};

}  // namespace KluvUI
