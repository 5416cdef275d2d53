#pragma once
// A bar of slots whose width grows with its number of slots, and whose filled slots show a count.
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "ui_kit/switch/ui_switch_child.h"

namespace KluvUI {

class UIAmountBar : public engine::Component {
public:
    /// Its children are the slots.
    engine::Ref<UISwitchChild> amountSwitchChild;
    /// Shows how many slots are filled.
    engine::Ref<UISwitchChild> indexSwitchChild;
    float minWidth = 100;
    float offsetWidth = 40;
    int maxCountLimit = 10;
    int _maxCount = 10;
    int _curCount = 10;

    int maxCount() const { return _maxCount; }
    /// Clamped to 0..maxCountLimit; a change shows that many slots and makes the bar
    /// minWidth + offsetWidth × count wide.
    void SetMaxCount(int count);
    int curCount() const { return _curCount; }
    /// Clamped to 0..maxCount; a change fills that many slots.
    void SetCurCount(int count);
    void UpdateCurCountChange(int count);
    /// The world position of slot i, or the origin without a slot switch.
    glm::vec3 GetChildPosition(int i) const;

    static void Describe(engine::TypeInfo<UIAmountBar>& type);
};

/// Registers the bars and counters by name.
void RegisterUiKitBarComponents();

}  // namespace KluvUI
