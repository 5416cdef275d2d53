/*
 * Registers the switch, index, frame and animation components with the engine's TypeRegistry, each
 * under its own class's kTypeName.
 */
#include "ui_kit/switch/switch_components.h"

#include "ui_kit/switch/atlas_frame.h"
#include "ui_kit/switch/index_components.h"
#include "ui_kit/switch/ui_frame_animate.h"
#include "ui_kit/switch/ui_switch_child.h"

namespace {
// T must declare kTypeName; the explicit std::string copies the view, so UIFrameIndex is
// registered as "UIFrameIndex".
template <class T>
void Add() {
    engine::TypeRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

void RegisterUiKitSwitchComponents() {
    using namespace KluvUI;
    using namespace KluvBehaviour;
    Add<UISwitchChild>();
    Add<UIFrameIndex>();
    Add<UIColorIndex>();
    Add<UIPivotIndex>();
    Add<UIPositionIndex>();
    Add<UIAtlasFrame>();
    Add<UIFrameAnimate>();
    Add<BhvSpriteIndex>();
    Add<BhvTextureIndex>();
    Add<BhvAtlasFrame>();
    Add<BhvAtlasAnimate>();
}
