#include "level/prop_item.h"

#include "level/prop_ctrl.h"

void PropItem::Describe(engine::TypeInfo<PropItem>& type) {
    type.Field("propType", &PropItem::propType)
        .Field("radius", &PropItem::radius)
        .Field("isLocked", &PropItem::isLocked);
}

void PropItem::TriggerBegin(std::function<void()> callBack) {
    if (callBack) callBack();
    TriggerBegin_Effects();
}

void PropItem::TriggerEnd() { PropCtrl::I().RecycleProp(this); }
