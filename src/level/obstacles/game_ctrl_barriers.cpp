// The level controller's watch over the obstacle groups, and the camera's step down to the next
// screen of a tall layout.
#include <cmath>

#include "app/node_record_ctrl.h"
#include "engine/render/scene_camera.h"
#include "engine/tween/tweens.h"
#include "level/fruit_item_ctrl.h"
#include "level/game_ctrl.h"
#include "level/obstacles/barrier_item_ctrl.h"
#include "level/obstacles/breakable_obstacle_base.h"
#include "level/obstacles/obstacle_group.h"
#include "level/theme.h"
#include "ui_kit/motion/bhv_shake.h"

namespace {

/// Fruit must fall this far past a group's line to count.
constexpr float kFallenBelow = 1.5f;
/// More fallen fruit than this break the group.
constexpr int kFallenEnough = 5;
/// The camera's speed down the layout, in units a second.
constexpr float kCameraSpeed = 10.f;
/// On the last screen the lowest point sits this far above the view's bottom edge.
constexpr float kLastPointMargin = 2.6f;

ObstacleGroup* Watched() { return dynamic_cast<ObstacleGroup*>(GameCtrl::I().barrierGroupCur.Get()); }

engine::SceneCamera* MainCamera() {
    engine::SceneCamera* camera = NodeRecordCtrl::I().mainCam.Get();
    return camera ? camera : engine::SceneCamera::Main();
}

}  // namespace

void GameCtrl::CheckBarrierGroupOver(engine::Node* trsCur) {
    engine::Node* parent = trsCur ? trsCur->Parent() : nullptr;
    ObstacleGroup* group = parent ? parent->GetComponent<ObstacleGroup>() : nullptr;
    if (!group || group->isDie) return;
    // A watched group whose last obstacle is gone would never be watched again once it lost the
    // watch, and its screen would stay closed for good; it keeps the watch until it breaks.
    if (ObstacleGroup* current = Watched();
        current && current != group && !current->isDie && current->StandingObstacles().empty())
        return;
    barrierGroupCur = group;
}

void GameCtrl::CheckBarrierGroupBrokenInterval() {
    if (ObstacleGroup* group = Watched()) CheckBarrierGroupOverOnce(group);
}

void GameCtrl::CheckBarrierGroupOverOnce(ObstacleGroup* barrierGroup) {
    if (!barrierGroup) return;
    const float line = barrierGroup->GetNode()->Position().y - kFallenBelow;
    int fallen = 0;
    for (const auto& [typeId, fruit] : FruitItemCtrl::I().fruitLifeArr)
        for (const auto& ref : fruit)
            if (const engine::Node* node = ref.Get(); node && node->Position().y < line) ++fallen;
    if (fallen <= kFallenEnough) return;

    barrierGroup->isDie = true;
    std::vector<engine::Ref<BreakableObstacleBase>> standing;
    for (BreakableObstacleBase* obstacle : barrierGroup->StandingObstacles()) standing.emplace_back(obstacle);
    for (const auto& ref : standing)
        if (BreakableObstacleBase* obstacle = ref.Get()) obstacle->HandleDie();
    if (const engine::Node* next = barrierGroup->trsNextPoint.Get()) {
        if (barrierGroup->isLastPoint) {
            const Theme* layout = Theme::current.Get();
            const engine::Node* lowest = layout ? layout->posMin.Get() : nullptr;
            const engine::SceneCamera* camera = MainCamera();
            CameraToNextPoint((lowest ? lowest->LocalPosition().y : 0.f) +
                              (camera ? camera->OrthographicSize() : 0.f) - kLastPointMargin);
        } else {
            CameraToNextPoint(next->Position().y);
        }
    }
    barrierGroupCur = {};
    // A group broken into while this one held the watch takes it now.
    for (const auto& ref : BarrierItemCtrl::I().barrierGroups)
        if (ObstacleGroup* other = ref.Get(); other && !other->isDie && other->HasBrokenObstacle()) {
            barrierGroupCur = other;
            break;
        }
}

void GameCtrl::CameraToNextPoint(float yAim) {
    NodeRecordCtrl& nodes = NodeRecordCtrl::I();
    engine::SceneCamera* camera = MainCamera();
    if (!camera) return;
    engine::Node* eye = camera->GetNode();
    const float duration = std::abs(eye->Position().y - yAim) / kCameraSpeed;
    // A shake puts the camera back where it began when it ends; it must end where the step took it.
    auto* shaker = eye->GetComponent<KluvBehaviour::BhvShake>();
    const engine::Ref<KluvBehaviour::BhvShake> shake(shaker);
    const engine::Ref<engine::Node> eyeRef(eye);
    const auto keepShakeOnStep = [shake, eyeRef] {
        if (KluvBehaviour::BhvShake* s = shake.Get(); s && eyeRef.Get())
            s->_originPos.y = eyeRef.Get()->LocalPosition().y;
    };
    engine::tween::MoveY(eye, yAim, duration)
        .SetEase(engine::Ease::InOutSine)
        .OnUpdate(keepShakeOnStep)
        .OnComplete(keepShakeOnStep);
    for (engine::Node* follower : {nodes.cupRoot.Get(), nodes.themeBgRoot.Get()})
        if (follower) engine::tween::MoveY(follower, yAim, duration).SetEase(engine::Ease::InOutSine);
}
