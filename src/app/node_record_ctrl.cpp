/*
 * Makes the shared node record on first use and finds prop buttons in it. The four basic props
 * have references of their own, and other types fall through to the tool prop lookup, which turns
 * the enum value into a child index.
 */
#include "app/node_record_ctrl.h"

#include <memory>

#include "utils/singleton.h"

NodeRecordCtrl& NodeRecordCtrl::I() {
    static std::unique_ptr<NodeRecordCtrl> instance;
    if (!instance) {
        instance = std::make_unique<NodeRecordCtrl>();
        KluvUtils::ResetWithEngine([] { instance.reset(); });
    }
    return *instance;
}

engine::Node* NodeRecordCtrl::GetUIPropItemRoot(E_PropType type) const {
    // GoldenShovel is child 0 and the next enum value child 1, so the enum order must match the
    // order of the children under the root.
    const int index = static_cast<int>(type) - static_cast<int>(E_PropType::GoldenShovel);
    if (index < 0 || type > E_PropType::CandyJar) return nullptr;
    engine::Node* root = goUIPropItemRoot.Get();
    return root ? root->GetChild(static_cast<size_t>(index)) : nullptr;
}

engine::Node* NodeRecordCtrl::GetPropButton(E_PropType type) const {
    switch (type) {
        case E_PropType::Position:
            return goPropPosition.Get();
        case E_PropType::Bomb_Circle:
            return goPropBomb.Get();
        case E_PropType::Rainbow:
            return goPropRainbow.Get();
        case E_PropType::Knife:
            return goPropKnife.Get();
        default:
            return GetUIPropItemRoot(type);
    }
}
