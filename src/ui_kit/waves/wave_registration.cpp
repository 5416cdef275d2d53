/*
 * Registers the wave and scroll components through one template that reads each type's name from
 * its kTypeName.
 */
#include "ui_kit/waves/wave_registration.h"

#include <string>

#include "engine/scene/type_info.h"
#include "ui_kit/waves/bhv_sine.h"
#include "ui_kit/waves/sine_base.h"
#include "ui_kit/waves/sine_colour.h"
#include "ui_kit/waves/texture_scroll.h"

namespace {
template <class T>
void RegisterByName() {
    // A SineBase driver must declare its own kTypeName; otherwise it would inherit the base's and
    // register under "SineBase".
    engine::TypeRegistry::Register<T>(std::string(T::kTypeName));
}
}  // namespace

void RegisterUiKitWaveComponents() {
    RegisterByName<KluvBehaviour::SineBase>();
    RegisterByName<KluvBehaviour::BhvSine>();
    RegisterByName<KluvBehaviour::BhvSineRotate>();
    RegisterByName<KluvBehaviour::MaterialSineColor>();
    RegisterByName<KluvUI::UISineColor>();
    RegisterByName<KluvBehaviour::BhvSineGroup>();
    RegisterByName<KluvBehaviour::UVLooper>();
    RegisterByName<KluvUI::UIScrollImage>();
}
