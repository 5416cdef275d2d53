#include "ui_kit/bars/amount_bar.h"

#include <algorithm>

#include "ui_kit/bars/bar_widgets.h"
#include "ui_kit/bars/progress_bars.h"

namespace KluvUI {

void UIAmountBar::Describe(engine::TypeInfo<UIAmountBar>& type) {
    type.Field("amountSwitchChild", &UIAmountBar::amountSwitchChild)
        .Field("indexSwitchChild", &UIAmountBar::indexSwitchChild)
        .Field("minWidth", &UIAmountBar::minWidth)
        .Field("offsetWidth", &UIAmountBar::offsetWidth)
        .Field("maxCountLimit", &UIAmountBar::maxCountLimit)
        .Field("_maxCount", &UIAmountBar::_maxCount)
        .Field("_curCount", &UIAmountBar::_curCount)
        .Method("UpdateCurCountChange", &UIAmountBar::UpdateCurCountChange);
}

void UIAmountBar::SetMaxCount(int count) {
    count = std::min(std::max(count, 0), std::max(maxCountLimit, 0));
    if (count == _maxCount) return;
    _maxCount = count;
    if (amountSwitchChild) amountSwitchChild->SetIndex(count);
    engine::RectTransform& rect = GetNode()->EnsureRect();
    rect.SetSize(0, minWidth + offsetWidth * static_cast<float>(count));
}

void UIAmountBar::SetCurCount(int count) {
    count = std::min(std::max(count, 0), std::max(_maxCount, 0));
    if (count == _curCount) return;
    _curCount = count;
    UpdateCurCountChange(count);
}

void UIAmountBar::UpdateCurCountChange(int count) {
    if (indexSwitchChild) indexSwitchChild->SetIndex(count);
}

glm::vec3 UIAmountBar::GetChildPosition(int i) const {
    return amountSwitchChild ? amountSwitchChild->GetChildPosition(i) : glm::vec3(0.f);
}

void RegisterUiKitBarComponents() {
    engine::TypeRegistry::Register<UIAmountBar>("UIAmountBar");
    engine::TypeRegistry::Register<UIAmountLerpBar>("UIAmountLerpBar");
    engine::TypeRegistry::Register<UISliceLerpBar>("UISliceLerpBar");
    engine::TypeRegistry::Register<UIProgressAmount>("UIProgressAmount");
    engine::TypeRegistry::Register<UISlicedProgressBar>("UISlicedProgressBar");
    engine::TypeRegistry::Register<UIAnimateBar>("UIAnimateBar");
    engine::TypeRegistry::Register<UIHeartBar>("UIHeartBar");
    engine::TypeRegistry::Register<UIInputCounter>("UIInputCounter");
    engine::TypeRegistry::Register<UISliderPin>("UISliderPin");
}

}  // namespace KluvUI
