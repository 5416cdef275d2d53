/*
 * Plays the receive effect as one routine on a fixed timeline. Init stores the target and the
 * callbacks, fills the copied row and starts the routine. The update callback runs after 1 second,
 * the jump starts at 1.5, the close callback runs at 2, and the node destroys itself at 2.5.
 */
#include "home/cell_week_quest_line_convert_to.h"

#include "app/audio_manager.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"

void CellWeekQuestLineConvertTo::Describe(engine::TypeInfo<CellWeekQuestLineConvertTo>& type) {
    type.Field("starEffect", &CellWeekQuestLineConvertTo::starEffect)
        .Field("questLine", &CellWeekQuestLineConvertTo::questLine)
        .Field("animator", &CellWeekQuestLineConvertTo::animator);
}

void CellWeekQuestLineConvertTo::Wake() {
    // A reference that is already set wins over the animator found on this node.
    if (!animator) animator = GetNode()->GetComponent<engine::Animator>();
}

void CellWeekQuestLineConvertTo::Init(int questId, const glm::vec3& target, std::function<void()> onUpdate,
                                      std::function<void()> onClose) {
    flyTarget = target;
    updateCallback = std::move(onUpdate);
    closeCallback = std::move(onClose);
    // Filled before the update callback runs, so the copy starts out with the quest's state from
    // before that call.
    if (questLine) questLine->RefreshInfo(questId);
    StartRoutine(ShowAnimateEffect());
}

engine::Routine CellWeekQuestLineConvertTo::ShowAnimateEffect() {
    AudioManager& audio = AudioManager::I();
    if (animator) animator->Play("enter");
    audio.Play("fragmenttation");
    co_await engine::Seconds(kShatterSeconds);

    audio.Play("bombLine");
    if (starEffect) starEffect->Play();
    // Called through a local copy, so the function stays alive even if the field is reassigned
    // during the call; an empty one is skipped.
    if (auto run = updateCallback) run();
    co_await engine::Seconds(kBurstSeconds);

    audio.Play("jump");
    engine::tween::Jump(GetNode(), flyTarget, 10.f, 1, kJumpSeconds);
    co_await engine::Seconds(kJumpSeconds);

    audio.Play("Flyitem");
    if (auto run = closeCallback) run();
    engine::tween::Scale(GetNode(), glm::vec3(0), kShrinkSeconds);
    co_await engine::Seconds(kShrinkSeconds);

    engine::Destroy(GetNode());
}
