#pragma once
// World picking for the event system: taps that miss the UI are offered to world objects.
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace engine {

/// While enabled, offers its picking function to the event system. World picking (2D colliders,
/// sprites under a camera) supplies the function in code; the component only scopes its life
/// to a node, usually the camera's.
class PhysicsRaycaster : public Component {
public:
    static constexpr std::string_view kTypeName = "PhysicsRaycaster";

    static void Describe(TypeInfo<PhysicsRaycaster>&) {}

    /// The node under a screen point, or null. Takes effect at once, also while enabled.
    void SetPicker(WorldRaycaster picker);
    /// What the picker finds at a screen point (null with no picker).
    Node* Pick(glm::vec2 screenPoint) const { return picker_ ? picker_(screenPoint) : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    WorldRaycaster picker_;
    int id_ = 0;
};

}  // namespace engine
