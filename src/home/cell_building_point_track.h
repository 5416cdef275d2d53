#pragma once
// The round pin over one house slot in building mode: it follows the slot's view point on screen,
// dims behind a wall, and is tinted while its slot is chosen. Its node is named by the slot key.
#include <string>
#include <string_view>

#include "engine/fx/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

class CellBuildingPointTrack : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CellBuildingPointTrack";
    static constexpr float kBlockedAlpha = 0.3f;

    engine::Ref<engine::ParticleSystem> touchEffect;
    engine::Ref<engine::Node> trackPoint;
    /// The pin's own picture, taken when it wakes.
    engine::Ref<engine::UiImage> image;
    bool isBlockWall = false;

    static void Describe(engine::TypeInfo<CellBuildingPointTrack>& type);

    void Init(const std::string& slotKey, engine::Node* viewPoint);
    void OnSelection(std::string slotKey);
    void OnTouchCell();

private:
    void Wake() override;
    void LateUpdate() override;
    void Track();
};
