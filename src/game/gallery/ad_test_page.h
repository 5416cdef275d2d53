#pragma once
// Drives the ad-test page: the gallery's window layer does not carry the cash-out screens the
// panel opens, so the page lends the window manager a layer of its own while it is open.
#include <string_view>

#include "app/ui_layer_collect.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

namespace game {

class AdTestPage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AdTestPage";

    engine::Ref<UILayerCollect> layer;

    static void Describe(engine::TypeInfo<AdTestPage>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
