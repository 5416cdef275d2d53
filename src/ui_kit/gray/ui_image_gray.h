#pragma once
// Greys UI images through one material of their own whose grey ratio is switched: every image
// under the node at once, or the node's own image alone.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace KluvUI {

class UIImageGray : public engine::Component {
public:
    /// The shader the shared material is made on; it must grey by the ratio property.
    std::string shaderGray = "ui";
    std::vector<engine::Ref<engine::UiImage>> exitGrayArr;
    std::shared_ptr<engine::Material> mat;

    void SetIsGray(bool gray);

    static void Describe(engine::TypeInfo<UIImageGray>& type);
    void Wake() override;
};

class UIImageGraySingle : public engine::Component {
public:
    std::string shaderGray = "ui";
    std::shared_ptr<engine::Material> mat;

    void SetIsGray(bool gray);

    static void Describe(engine::TypeInfo<UIImageGraySingle>& type);
    void Wake() override;
};

/// A material on `shader` that can grey, starting with the normal look.
std::shared_ptr<engine::Material> MakeGrayMaterial(const std::string& shader);

}  // namespace KluvUI
