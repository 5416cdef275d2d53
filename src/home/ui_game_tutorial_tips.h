#pragma once
// The unlock tutorial of a tool prop: the prop's picture and description, and a tap target over
// its button that closes the window.
#include <functional>
#include <string>
#include <string_view>

#include "app/e_prop_type.h"
#include "engine/async/routine.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

class UIGameTutorialTips : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIGameTutorialTips";

    engine::Ref<engine::TextLabel> tapTipsText;
    engine::Ref<engine::TextLabel> itemTipsText;
    engine::Ref<engine::UiImage> itemImage;
    engine::Ref<engine::UiImage> itemTipsImage;
    /// The atlas of the prop pictures ("game").
    std::string itemAtlas = "game";
    engine::Ref<engine::Node> windowRoot;
    engine::Ref<engine::Node> touchTipsRoot;
    E_PropType e_PropType = E_PropType::Other;
    std::function<void()> onWindowClose;
    engine::Ref<engine::ParticleSystem> particles;

    static void Describe(engine::TypeInfo<UIGameTutorialTips>& type);

    void Init(const glm::vec3& itemPosition, E_PropType propType, std::function<void()> onClose);
    /// The tap on the target; later taps of the same showing do nothing.
    void OnTouchTips();
    void Close();

private:
    engine::Routine Show();
    bool closing_ = false;
};
