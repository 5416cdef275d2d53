#pragma once
// Brings the direct children of its node in one after another (fade, slide from the sides, spread
// from the centre line, scale, or rise from below) and sends them out again in reverse order. Each
// child's rest pose is remembered the first time it is seen, so repeated entries land on the same place.
#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace KluvUI {

class UIGroupAnimate : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGroupAnimate";

    enum class AnimateType {
        Fade = 0,
        MoveCenterHorizontal = 1,
        MoveCenterVertical = 2,
        Scale = 3,
        MoveBottomToTop = 4
    };

    /// One child's rest pose.
    struct CacheState {
        glm::vec3 localPosition{0.f};
        glm::vec3 localAngles{0.f};
        glm::vec3 localScale{0.f};
        float alpha = 0;  // always stored as 0; not read
        static void Describe(engine::TypeInfo<CacheState>& type);
    };

    /// Rest poses by the child's instance id in decimal.
    std::map<std::string, CacheState> _cacheDic;
    AnimateType animateType = AnimateType::Fade;
    bool isAutoStartAnimate = true;
    float speedPopIn = 0.5f;
    engine::Ease easePopIn = engine::Ease::OutSine;
    float easeValuePopIn = 1.f;
    float speedPopOut = 0.5f;
    engine::Ease easePopOut = engine::Ease::OutSine;
    float easeValuePopOut = 1.f;
    /// Seconds between consecutive children.
    float offsetDelayTime = 0.1f;
    /// Seconds before the first child.
    float delayTime = 0.f;

    static void Describe(engine::TypeInfo<UIGroupAnimate>& type);

    /// Shows the node when hidden, records the rest poses, hides every child and plays the entry.
    void PopStart();
    /// Plays the exit; the children and the node stay shown afterwards.
    void PopEnd();
    void CacheAllChildrenInfo();
    /// Stores the child's pose unless one is stored already.
    void SaveCacheData(engine::Node* child);
    /// The stored pose, or an all-zero one.
    CacheState GetCacheData(const engine::Node* child) const;

    /// Child i's tweens start after delay + i * stagger; children that take no tween take no index.
    void AnimateEnter(engine::Node* parent, AnimateType type, engine::Ease ease, float power, float duration,
                      float delay, float stagger);
    /// The first child leaves last: the counter starts at the child count and falls with each child
    /// that takes a tween. Targets are taken from each child's present state.
    void AnimateExit(engine::Node* parent, AnimateType type, engine::Ease ease, float power, float duration,
                     float delay, float stagger);

    void Start() override;
    void OnDestroy() override { _cacheDic.clear(); }
};

}  // namespace KluvUI
