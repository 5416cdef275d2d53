#include "ui_kit/fly/ui_image_fly_to.h"

#include "utils/pool_support.h"

namespace KluvUI {

void UIImageFlyTo::Describe(engine::TypeInfo<UIImageFlyTo>& type) {
    type.Field("startPosition", &UIImageFlyTo::startPosition)
        .Field("targetPosition", &UIImageFlyTo::targetPosition)
        .Field("targetObject", &UIImageFlyTo::targetObject)
        .Field("emitCount", &UIImageFlyTo::emitCount)
        .Field("emitTime", &UIImageFlyTo::emitTime)
        .Field("duration", &UIImageFlyTo::duration)
        .Field("moveDelayTime", &UIImageFlyTo::moveDelayTime)
        .Field("radiusMin", &UIImageFlyTo::radiusMin)
        .Field("radiusMax", &UIImageFlyTo::radiusMax)
        .Field("burstMode", &UIImageFlyTo::burstMode)
        .Field("spawnType", &UIImageFlyTo::spawnType)
        .Field("moveType", &UIImageFlyTo::moveType);
}

void UIImageFlyTo::Wake() { bhvEasyPool = GetNode()->GetComponent<KluvBehaviour::BhvEasyPool>(); }

void UIImageFlyTo::Emit(glm::vec3 start, glm::vec3 end, int count, float seconds,
                        std::function<void(engine::Node*, int, int)> callback) {
    if (!IsActiveAndEnabled()) return;
    onParticleEmit = std::move(callback);
    startPosition = start;
    targetPosition = end;
    emitCount = count;
    duration = seconds;
    StartRoutine(Emission(start, end, count, seconds));
}

void UIImageFlyTo::Emit(glm::vec3 end, int count, float seconds) {
    if (!IsActiveAndEnabled()) return;
    targetPosition = end;
    StartRoutine(Emission(startPosition, end, count, seconds));
}

void UIImageFlyTo::Emit(int count, float seconds) {
    if (!IsActiveAndEnabled()) return;
    startPosition = GetNode()->Position();
    engine::Node* target = targetObject.Get();
    StartRoutine(Emission(startPosition, target ? target->Position() : glm::vec3(0), count, seconds));
}

engine::Routine UIImageFlyTo::Emission(glm::vec3 start, glm::vec3 end, int count, float seconds) {
    const int n = count == 0 ? emitCount : count;
    const float flight = seconds == 0 ? duration : seconds;
    _flyNum = n > 0 ? n : 0;
    engine::Ref<UIImageFlyTo> self(this);
    for (int i = 0; i < n; ++i) {
        KluvBehaviour::BhvEasyPool* pool = bhvEasyPool.Get();
        engine::Node* copy = pool ? pool->Get() : nullptr;
        if (!copy) {
            --_flyNum;
            continue;
        }
        copy->SetPosition(start);
        if (onParticleEmit) onParticleEmit(copy, i, n);
        KluvUtils::PoolTicket ticket(copy);
        if (!ticket) {
            --_flyNum;
            continue;
        }
        const glm::vec3 scale = copy->LocalScale();
        copy->SetLocalScale(glm::vec3(0));
        copy->SetAsLastSibling();
        if (emitTime > 0) co_await engine::Seconds(emitTime);
        copy = ticket.Get();
        if (!copy) {
            --_flyNum;
            continue;
        }
        FlyShot shot;
        shot.start = start;
        shot.target = end;
        shot.index = i;
        shot.count = n;
        shot.duration = flight;
        shot.moveDelay = moveDelayTime;
        shot.radiusMin = radiusMin;
        shot.radiusMax = radiusMax;
        shot.spawn = spawnType;
        shot.move = moveType == MoveType::JumpToByPath ? MoveType::JumpTo : moveType;
        shot.scale = scale;
        shot.shrink = false;
        LaunchFlyShot(copy, shot).OnComplete([self, ticket, scale] {
            UIImageFlyTo* emitter = self.Get();
            engine::Node* landed = ticket.Get();
            if (emitter && landed) emitter->CopyEnded(landed, scale);
        });
    }
}

void UIImageFlyTo::CopyEnded(engine::Node* copy, glm::vec3 scale) {
    KluvUtils::EndTweensOf(copy);
    copy->SetLocalScale(scale);
    if (KluvBehaviour::BhvEasyPool* pool = bhvEasyPool.Get()) pool->Put(copy);
    if (--_flyNum == 0 && onAllActEnd) onAllActEnd();
}

}  // namespace KluvUI
