#pragma once
// One fruit of the pile: its kind, its picture and shadow, and the states a collection or a prop
// puts it in (dying: marked for collection; locked: held by a prop).
//
//   {"name": "fruitItem", "FruitItem": {"fruitPic": "pic", "fruitShadow": "shadow"}, "children": [
//     {"name": "pic", "SpriteRenderer": {}, "BhvAtlasFrame": {"atlas": "fruit"}}, ...]}
#include <glm/vec4.hpp>

#include <string_view>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "level/s_fruit_info.h"

class FruitItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FruitItem";
    static constexpr const char* kOutlineKeyword = "OUTBASE_ON";
    static constexpr const char* kGlowKeyword = "GLOW_ON";

    /// The family colour; the rainbow prop tints its effect with it.
    glm::vec4 curC{1.f};
    int typeId = -1;
    /// Used by the group search and the area queries, not by the collider.
    float diameter = 1.1f;
    engine::Ref<engine::SpriteRenderer> fruitPic;
    engine::Ref<engine::SpriteRenderer> fruitShadow;
    /// A locked fruit does not spread a group and is skipped by area queries.
    bool isLocked = false;

    static void Describe(engine::TypeInfo<FruitItem>& type);

    void Init(const S_FruitInfo& info);
    void RefreshSpriteFrame();

    bool isDie() const { return mIsDie; }
    /// True takes the fruit out of the living registry (again on every call).
    void SetIsDie(bool value);
    const S_FruitInfo& fruitInfo() const { return mFruitInfo; }
    bool canPickFruitItem() const { return !mIsDie && !isLocked; }

    /// A pulsing outline while hit; cleared: the plain glow at rest scale.
    void ShowHitState(bool isHit);
    /// The "no match" wobble of the picture.
    void Shake();

    void Update() override;

private:
    bool mIsDie = false;
    S_FruitInfo mFruitInfo;
};
