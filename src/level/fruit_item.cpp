/*
 * Sets up a fruit for a kind and switches its look between rest, hit and wobble. Init writes the
 * type id first, because both the sprite frames and the registry lists are looked up by it, then
 * clears the state left from an earlier use. Marking the fruit as dying starts the pulse and tells
 * FruitItemCtrl to drop it from the living list. The tweens started here use the fruit's node as
 * id, so any state change can end them with one Kill.
 */
#include "level/fruit_item.h"

#include "engine/tween/tweens.h"
#include "level/fruit_colors.h"
#include "level/fruit_item_ctrl.h"
#include "ui_kit/switch/atlas_frame.h"

void FruitItem::Describe(engine::TypeInfo<FruitItem>& type) {
    type.Field("curC", &FruitItem::curC)
        .Field("typeId", &FruitItem::typeId)
        .Field("diameter", &FruitItem::diameter)
        .Field("fruitPic", &FruitItem::fruitPic)
        .Field("fruitShadow", &FruitItem::fruitShadow)
        .Field("isLocked", &FruitItem::isLocked)
        .Field("mIsDie", &FruitItem::mIsDie)
        .Field("mFruitInfo", &FruitItem::mFruitInfo)
        .Method("RefreshSpriteFrame", &FruitItem::RefreshSpriteFrame)
        .Method("Shake", &FruitItem::Shake);
}

void FruitItem::Init(const S_FruitInfo& info) {
    mFruitInfo = info;
    typeId = info.typeId();
    curC = GetFruitColorByType(info.type);
    SetIsDie(false);
    isLocked = false;
    // A shake that was cut short can leave the picture off centre.
    if (auto* pic = fruitPic.Get()) pic->GetNode()->SetLocalPosition({0, 0, 0});
    RefreshSpriteFrame();
}

void FruitItem::RefreshSpriteFrame() {
    for (auto* renderer : {fruitPic.Get(), fruitShadow.Get()}) {
        if (!renderer) continue;
        if (auto* frame = renderer->GetNode()->GetComponent<KluvBehaviour::BhvAtlasFrame>())
            frame->SetIndex(typeId);
    }
}

void FruitItem::SetIsDie(bool value) {
    mIsDie = value;
    ShowHitState(value);
    if (value) FruitItemCtrl::I().PutTargetLife(GetNode());
}

void FruitItem::ShowHitState(bool isHit) {
    engine::Node* node = GetNode();
    engine::SpriteRenderer* pic = fruitPic.Get();
    if (isHit) {
        if (pic) {
            pic->SetKeyword(kOutlineKeyword, true);
            pic->SetKeyword(kGlowKeyword, true);
        }
        // One pulse takes 0.14 s, so the five loops last 0.7 s.
        engine::tween::NewSequence()
            .Append(engine::tween::Scale(node, 1.1f, 0.07f))
            .Append(engine::tween::Scale(node, 1.f, 0.07f))
            .SetLoops(5)
            .SetId(node);
        return;
    }
    // The pulse has to end before the scale is reset below, or it would go on changing it.
    if (engine::tween::IsTweening(node)) engine::tween::Kill(node);
    if (pic) {
        pic->SetKeyword(kGlowKeyword, true);
        pic->SetKeyword(kOutlineKeyword, false);
    }
    node->SetLocalScale({1, 1, 1});
}

void FruitItem::Shake() {
    engine::Node* node = GetNode();
    engine::tween::Kill(node);
    engine::SpriteRenderer* pic = fruitPic.Get();
    if (!pic) return;
    engine::Node* picNode = pic->GetNode();
    // Starts from the centre, so repeated shakes do not add up to a drift. Only the picture moves;
    // the fruit's own position, which the group search measures, stays put.
    picNode->SetLocalPosition({0, 0, 0});
    engine::ShakeOptions options;
    options.vibrato = 10;
    options.randomness = 90;
    options.snapping = false;
    options.fadeOut = true;
    options.mode = engine::ShakeRandomness::Full;
    engine::tween::ShakePosition(picNode, 0.3f, 0.1f, options).SetId(node);
}

void FruitItem::Update() {
    // The offset is in world space, so the shadow stays below the fruit even when the fruit rolls.
    if (auto* shadow = fruitShadow.Get())
        shadow->GetNode()->SetPosition(GetNode()->Position() + glm::vec3(0, -0.1f, 0.1f));
}
