#pragma once
// The figure of a customer above a cup: which of the eight figures it wears, how it walks in,
// pops an emoji bubble, cheers a full order and leaves after a won level.
//
//   {"name": "customer", "Customer": {"spriteAtlas": "customer", "skin": "skin", "emoj_bar": "bubble",
//    "orderIcon": "bubble/order", "expressionArr": ["emojis/smile", "emojis/heart"], "animator": "."}}
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "engine/fx/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui_kit/switch/atlas_frame.h"

class Customer : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Customer";
    static constexpr const char* kFigurePrefix = "nv";

    /// The atlas of the figures, whose frames are "nv1" to "nv8".
    std::string spriteAtlas = "customer";
    /// Emoji templates (inactive nodes); one is cloned into the bubble each time.
    std::vector<engine::Ref<engine::Node>> expressionArr;
    engine::Ref<engine::SpriteRenderer> emoj_bar;
    engine::Ref<engine::SpriteRenderer> skin;
    /// The figure's local scale when it woke.
    glm::vec3 startSize{1.f};
    /// States "hide", "enter", "exit" and "happy".
    engine::Ref<engine::Animator> animator;
    /// The ordered fruit's icon inside the bubble; it stays when the bubble's emoji is replaced.
    engine::Ref<KluvBehaviour::BhvAtlasFrame> orderIcon;

    static void Describe(engine::TypeInfo<Customer>& type);

    void Init(int customId);
    /// Shows fruit `typeId` in the bubble.
    void SetOrderFruit(int typeId);
    void ShowEnter(float delayTime);
    void ShowEmoji();
    void ShowExit(float delayTime);
    void OnCompleteAll() { PlayState("happy"); }
    void OnCollectFood() {}

    void Wake() override;

private:
    engine::Routine Enter(float delayTime);
    engine::Routine Exit(float delayTime);
    void PlayState(std::string_view state);
    void ClearBubble();
};
