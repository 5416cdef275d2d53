#pragma once
// Drives the gallery's tweens page: one button for each entrance of the shared animation
// routines, each played on its own piece of the stage.
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace game {

class TweensPage : public engine::Component {
public:
    engine::Ref<engine::Node> cup;
    engine::Ref<engine::CanvasGroup> card;
    engine::Ref<engine::TextLabel> fresh;
    engine::Ref<engine::UiImage> star;
    engine::Ref<engine::Node> stamp;
    engine::Ref<engine::Button> move, scale, moveScale, fadeGroup, fadeText, fadeImage, fadeShow, stampIt,
        flyCoins;
    /// Where coins fly to (from the stamp, across the stage), and the node they fly under.
    engine::Ref<engine::Node> coinTarget;
    engine::Ref<engine::Node> stage;

    static void Describe(engine::TypeInfo<TweensPage>& type);

private:
    void Start() override;
    void Stamp();
    void FlyCoins();

    glm::vec3 stampRest_{0.f};
    glm::vec3 stampScale_{1.f};
};

}  // namespace game
