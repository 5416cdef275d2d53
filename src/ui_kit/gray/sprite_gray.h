#pragma once
// Greys sprite renderers by switching them to the grey variant of their material and back: every
// renderer under the node, or the node's own one alone.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace KluvUI {

class SpriteGray : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> exitGrayArr;
    std::vector<engine::Ref<engine::SpriteRenderer>> containerGrayArr;
    engine::Ref<engine::SpriteRenderer> spRender;
    bool mIsGray = false;

    /// Does nothing when already in that state.
    void SetGrayState(bool isGray);

    static void Describe(engine::TypeInfo<SpriteGray>& type);
    void Wake() override;
};

class SpriteGraySingle : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spRender;

    void SetGrayState(bool isGray);

    static void Describe(engine::TypeInfo<SpriteGraySingle>& type);
};

/// The grey variant is shared by every renderer of the same material, so greyed sprites still
/// draw together.
void SetSpriteGray(engine::SpriteRenderer& renderer, bool gray);

}  // namespace KluvUI
