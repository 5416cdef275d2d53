#pragma once
// Drives the gallery's timers page: a repeating timer counts each order down and, when it runs
// out, moves the state machine on; the machine's messages come back here and change the state
// label. A time trigger blinks a lamp, and each time the blenders start, delayed animators set
// them going a moment apart.
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/fsm/bhv_fsm.h"
#include "ui_kit/fsm/bhv_timer.h"

namespace game {

class TimersPage : public engine::Component {
public:
    engine::Ref<KluvBehaviour::BhvTimer> timer;
    engine::Ref<KluvBehaviour::BhvFSM> fsm;
    engine::Ref<engine::TextLabel> countdown;
    engine::Ref<engine::UiImage> fill;
    engine::Ref<engine::TextLabel> state;
    engine::Ref<engine::UiImage> lamp;
    /// Where the blenders of the current round stand, and the hidden row they are made from.
    engine::Ref<engine::Node> blenders;
    engine::Ref<engine::Node> pattern;
    /// Shown while no blender stands.
    engine::Ref<engine::Node> stageHint;
    engine::Ref<engine::Button> skip;

    static void Describe(engine::TypeInfo<TimersPage>& type);

    /// Waiting, then blending, then served, then waiting again.
    void NextState();
    void Blink();
    void OnWaitingEnter();
    void OnBlendingEnter();
    void OnServedEnter();

private:
    void Start() override;
    void Update() override;
    void SetState(const char* text);

    bool lit_ = true;
};

}  // namespace game
