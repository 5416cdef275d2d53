#pragma once
// The receive effect of one weekly quest: a copy of the quest's row shatters, a star bursts out
// of it (the quest is received then), jumps into the liveness box and shrinks away.
#include <functional>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "home/cell_week_quest_line.h"

class CellWeekQuestLineConvertTo : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellWeekQuestLineConvertTo";
    static constexpr float kShatterSeconds = 1.f;
    static constexpr float kBurstSeconds = 0.5f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 0.5f;

    engine::Ref<engine::ParticleSystem> starEffect;
    engine::Ref<CellWeekQuestLine> questLine;
    engine::Ref<engine::Animator> animator;
    glm::vec3 flyTarget{0};
    std::function<void()> updateCallback;
    std::function<void()> closeCallback;

    static void Describe(engine::TypeInfo<CellWeekQuestLineConvertTo>& type);

    void Init(int questId, const glm::vec3& target, std::function<void()> onUpdate,
              std::function<void()> onClose);

private:
    void Wake() override;
    engine::Routine ShowAnimateEffect();
};
