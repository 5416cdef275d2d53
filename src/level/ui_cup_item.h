#pragma once
// The cup UI of an order: the fruit icon, the count "own/need", a progress bar and the root shown
// once the order is full; and the entry of the level-start order list.
//
// In the world (no canvas above the cup) the icon is a sprite with a BhvAtlasFrame and the bar a
// sliced sprite whose width follows the order; the UI parts stay for a cup drawn on a canvas.
//
//   {"name": "cupUI", "UICupItem": {"worldIcon": "icon", "worldBar": "progress/bar", "worldBarWidth": 1.5,
//    "progressRoot": "progress", "completeRoot": "done"}}
#include <glm/vec3.hpp>

#include <functional>
#include <string_view>

#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text_label.h"
#include "level/s_task_info.h"
#include "ui_kit/bars/progress_bars.h"
#include "ui_kit/switch/atlas_frame.h"

class UICupItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UICupItem";

    engine::Ref<engine::TextLabel> txtNum;
    engine::Ref<KluvUI::UIAtlasFrame> uIAtlasFrame;
    engine::Ref<engine::Node> goNewTag;
    engine::Ref<KluvUI::UISlicedProgressBar> progressBar;
    engine::Ref<engine::Node> progressRoot;
    engine::Ref<engine::Node> completeRoot;
    int typeId = -1;
    /// The icon's place and scale at init; not read.
    glm::vec3 fruitOriginPos{0.f};
    glm::vec3 fruitOriginScale{1.f};
    engine::Ref<engine::ParticleSystem> completeParticles;
    bool hasComplete = false;
    /// The world-space icon and bar; `worldBarWidth` is the full bar's width in world units.
    engine::Ref<KluvBehaviour::BhvAtlasFrame> worldIcon;
    engine::Ref<engine::SpriteRenderer> worldBar;
    float worldBarWidth = 1.5f;
    /// The world point the count follows when the cup has no text of its own: the count is then a
    /// label made on the level overlay's fly layer, since world nodes have no canvas to draw text.
    engine::Ref<engine::Node> worldCountAnchor;
    float countFontSize = 30;
    std::function<void()> onTaskComplete;
    std::function<void()> onTaskCollect;

    static void Describe(engine::TypeInfo<UICupItem>& type);

    void Init(const S_TaskInfo& taskInfo);
    /// Shows an order of this cup's type; orders of other types are not its business.
    void CupDirty(S_TaskInfo taskInfo);
    void ActiveFruitItem(bool isActive);
    void CompleteTaskEffect();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// Makes the overlay count label when the cup is in the world and an overlay exists.
    void EnsureOverlayCount();
    /// The world bar's width for `progress`, grown to the right from its left edge.
    void ShowWorldBar(float progress);

    engine::Ref<engine::Node> overlayCount_;
};

class UITaskItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UITaskItem";

    engine::Ref<KluvUI::UIAtlasFrame> uIAtlasFrame;
    engine::Ref<engine::TextLabel> txtFruitNum;
    /// Not used.
    engine::Ref<engine::Node> goNewTag;

    static void Describe(engine::TypeInfo<UITaskItem>& type);
    void Init(const S_TaskInfo& taskInfo);
};
