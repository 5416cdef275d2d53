/*
 * Launches copies of a template node one after another and takes them back when they land. Emit
 * starts the Emission routine, which gets a copy through TakeCopy, shows it to the callback,
 * waits, shapes the shot and launches it. The flight's completion calls CopyEnded, which runs the
 * end callbacks and hands the copy to Put. A copy can be recycled during the callbacks, the wait
 * or the flight, so a PoolTicket is checked before it is used again.
 */
#include "ui_kit/fly/fly_item.h"

#include "engine/tween/tweens.h"
#include "utils/pool_recycle.h"

namespace KluvUI {

void FlyEmitter::Describe(engine::TypeInfo<FlyEmitter>& type) {
    type.Field("cloneObject", &FlyEmitter::cloneObject)
        .Field("isPool", &FlyEmitter::isPool)
        .Field("initCacheSize", &FlyEmitter::initCacheSize);
    DescribeFlight(type);
}

void FlyEmitter::Wake() {
    const bool fromFirstChild = !cloneObject;
    if (fromFirstChild) cloneObject = GetNode()->GetChild(0);
    engine::Node* templ = cloneObject.Get();
    if (!templ) return;
    originScale = templ->LocalScale();
    if (HideTemplate(fromFirstChild)) templ->SetActive(false);
    // A template that is the first child counts here too: with initCacheSize 5, a node that
    // already has 6 children gets no stored copies.
    if (!isPool || initCacheSize < 1 || GetNode()->ChildCount() > static_cast<size_t>(initCacheSize)) return;
    for (int i = 0; i < initCacheSize; ++i) {
        engine::Node* copy = engine::Clone(templ, GetNode());
        copy->SetName(KluvUtils::WithoutCloneSuffix(copy->Name()));
        Put(copy);
    }
}

engine::Node* FlyEmitter::Get() {
    engine::Node* templ = cloneObject.Get();
    engine::Node* copy = KluvUtils::PopLive(stack);
    if (!copy && templ) copy = engine::Clone(templ, GetNode());
    if (!copy) return nullptr;
    KluvUtils::PrepareTaken(copy, GetNode(), templ, true);
    // Set on each take, because Emission shrinks a copy to zero before its launch. It comes before
    // OnRecycleGet so that the hook finds the scale in place.
    copy->SetLocalScale(originScale * CopyScale());
    if (auto* hook = copy->GetComponent<KluvUtils::IPoolRecycle>()) hook->OnRecycleGet();
    return copy;
}

float FlyEmitter::CopyScale() const { return CanvasScaleOf(GetNode()); }

void FlyEmitter::Put(engine::Node* copy) {
    if (!copy || !copy->IsAlive()) return;
    if (isPool) {
        if (KluvUtils::MayStore(stack, copy, GetNode(), cloneObject.Get()))
            KluvUtils::FinishStore(stack, copy, GetNode());
        return;
    }
    stack.clear();
    Discard(copy);
}

void FlyLauncher::Emit(glm::vec3 start, glm::vec3 end, int count, float seconds,
                       std::function<void(engine::Node*, int, int)> callback) {
    if (!IsActiveAndEnabled()) return;
    onParticleEmit = std::move(callback);
    startPosition = start;
    targetPosition = end;
    emitCount = count;
    duration = seconds;
    StartRoutine(Emission(start, end, count, seconds));
}

void FlyLauncher::Emit(glm::vec3 end, int count, float seconds) {
    if (!IsActiveAndEnabled()) return;
    targetPosition = end;
    StartRoutine(Emission(startPosition, end, count, seconds));
}

void FlyLauncher::Emit(int count, float seconds) {
    if (!IsActiveAndEnabled()) return;
    startPosition = GetNode()->Position();
    engine::Node* target = targetObject.Get();
    StartRoutine(Emission(startPosition, target ? target->Position() : glm::vec3(0), count, seconds));
}

engine::Routine FlyLauncher::Emission(glm::vec3 start, glm::vec3 end, int count, float seconds) {
    // From the shorter overloads, 0 means the stored value: Emit(0, 0) with the default fields
    // flies 10 copies with a duration of 1.
    const int n = count == 0 ? emitCount : count;
    const float flight = seconds == 0 ? duration : seconds;
    // Copies of this emission still flying; two emissions on one emitter end on their own.
    auto left = std::make_shared<int>(n > 0 ? n : 0);
    EmissionStarted(*left);
    engine::Ref<FlyLauncher> self(this);
    for (int i = 0; i < n; ++i) {
        engine::Node* copy = TakeCopy();
        if (!copy) {
            // A lost copy lowers the count too; otherwise the last landing would not see 0 and
            // onAllActEnd would stay silent.
            CopyMissed(--*left);
            continue;
        }
        copy->SetPosition(start);
        if (onParticleEmit) onParticleEmit(copy, i, n);
        // The callback may have sent the copy back; a later take of it is not ours.
        KluvUtils::PoolTicket ticket(copy);
        if (!ticket) {
            CopyMissed(--*left);
            continue;
        }
        // Read after the callback, so a scale set there is kept and passed on to the shot and to
        // CopyEnded. At zero scale the copy stays unseen while it waits.
        const glm::vec3 scale = copy->LocalScale();
        copy->SetLocalScale(glm::vec3(0));
        copy->SetAsLastSibling();
        // The first copy waits as well: with emitTime 0.05, copy 0 leaves after about 0.05 seconds
        // and copy 9 after about 0.5.
        if (emitTime > 0) co_await engine::Seconds(emitTime);
        copy = ticket.Get();
        if (!copy) {
            CopyMissed(--*left);
            continue;
        }
        FlyShot shot;
        shot.start = start;
        shot.target = end;
        shot.index = i;
        shot.count = n;
        shot.duration = flight;
        // These fields are read for each copy, so an edit during the emission affects the shots
        // still to come; the points, count and flight time were fixed at its start.
        shot.moveDelay = moveDelayTime;
        shot.radiusMin = radiusMin;
        shot.radiusMax = radiusMax;
        shot.spawn = spawnType;
        shot.move = moveType;
        shot.scale = scale;
        ShapeShot(shot);
        LaunchFlyShot(copy, shot).OnComplete([self, ticket, scale, left] {
            FlyLauncher* emitter = self.Get();
            engine::Node* landed = ticket.Get();
            if (!emitter || !landed) return;
            emitter->CopyEnded(landed, scale, --*left);
        });
    }
}

void FlyEmitter::ShapeShot(FlyShot& shot) const {
    // Only a world emitter flies the curved path; on the canvas it is a plain jump.
    if (!WorldJump() && moveType == MoveType::JumpToByPath) shot.move = MoveType::JumpTo;
    shot.worldJump = WorldJump();
}

void FlyEmitter::CopyEnded(engine::Node* copy, glm::vec3 scale, int left) {
    KluvUtils::PoolTicket ticket(copy);
    if (onActEnd) onActEnd(copy);
    // The ticket is checked again after each callback, as either one may have sent the copy back.
    if (left == 0 && onAllActEnd && ticket) onAllActEnd(copy);
    if (!ticket) return;  // a callback already took care of it
    // Tweens end before the scale is restored, or one still running could overwrite it.
    KluvUtils::EndTweensOf(copy);
    copy->SetLocalScale(scale);
    Put(copy);
}

void UIFlyItem::Describe(engine::TypeInfo<UIFlyItem>& type) { type.Base<FlyEmitter>(); }

void UIFlyItem::Discard(engine::Node* copy) { engine::Destroy(copy); }

void FlyItem::Describe(engine::TypeInfo<FlyItem>& type) { type.Base<FlyEmitter>(); }

// Copies are made as children of the emitter, so they go with its node.
void FlyItem::Discard(engine::Node*) { engine::Destroy(GetNode()); }

}  // namespace KluvUI
