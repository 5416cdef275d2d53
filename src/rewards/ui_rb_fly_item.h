#pragma once
// The red-bag burst: copies of an icon spring out of the window that paid a cash reward and fly
// to the balance it went into. It flies as the kit's canvas emitter does, with three changes: the
// icons take the reward layer's canvas scale, every tween of an icon (its burst scale and final
// shrink too) carries the icon as id so a landing stops them all, and an emitter that does not
// pool is spent with its first landing icon and goes with all of them.
//
//   {"name": "uiRBFlyItem", "UIRBFlyItem": {"isPool": true}, "children": [{"name": "bag", "Image": {}}]}
#include <string_view>

#include "ui_kit/fly/fly_item.h"

class UIRBFlyItem : public KluvUI::FlyEmitter {
public:
    static constexpr std::string_view kTypeName = "UIRBFlyItem";

    static void Describe(engine::TypeInfo<UIRBFlyItem>& type);

protected:
    /// The reward layer's canvas, wherever the emitter was placed.
    float CopyScale() const override;
    void Discard(engine::Node* copy) override;
    bool WorldJump() const override { return false; }
    bool HideTemplate(bool) const override { return true; }
};
