#include "engine/ui/physics_raycaster.h"

namespace engine {

void PhysicsRaycaster::SetPicker(WorldRaycaster picker) { picker_ = std::move(picker); }

void PhysicsRaycaster::OnEnable() {
    Ref<PhysicsRaycaster> self(this);
    // Asked through a reference: the component may go before the event system does.
    id_ = EventSystem::Get().AddWorldRaycaster([self](glm::vec2 point) -> Node* {
        PhysicsRaycaster* raycaster = self.Get();
        return raycaster && raycaster->IsActiveAndEnabled() ? raycaster->Pick(point) : nullptr;
    });
}

void PhysicsRaycaster::OnDisable() {
    if (EventSystem* events = EventSystem::Current()) events->RemoveWorldRaycaster(id_);
    id_ = 0;
}

}  // namespace engine
