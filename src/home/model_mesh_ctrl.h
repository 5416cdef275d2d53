#pragma once
// The furnishable house: a model root whose slot models each wear one of a few styles. A slot
// model is found by its node name, which is the slot key of the house table; a style is an index
// into the slot's arrays of pictures and meshes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

/// What each style of one slot puts on its renderers, as resource paths indexed by style id. An
/// empty array leaves that aspect of the slot as the scene made it.
struct ModelMaterialData {
    static constexpr const char* kTypeName = "ModelMaterialData";

    std::vector<std::string> textures;
    /// Set on the material property "_OcclusionMap".
    std::vector<std::string> aoTextures;
    std::vector<std::string> meshes;

    static void Describe(engine::TypeInfo<ModelMaterialData>& type) {
        type.Field("textures", &ModelMaterialData::textures)
            .Field("aoTextures", &ModelMaterialData::aoTextures)
            .Field("meshes", &ModelMaterialData::meshes);
    }
};

/// One slot model; its node's name is the slot key.
class ModelMeshCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ModelMeshCtrl";

    ModelMaterialData modelMaterialData;
    /// What the building marker follows: the child "point", else the first child, when unset.
    engine::Ref<engine::Node> viewPoint;
    /// Whose particle effects play when a style is confirmed: the child "sfx" when unset.
    engine::Ref<engine::Node> sfxPoint;

    static void Describe(engine::TypeInfo<ModelMeshCtrl>& type);

    /// Dresses every renderer of the slot, inactive ones too, in the style. An index outside a
    /// non-empty array is reported and leaves that aspect as it is.
    void SetSkin(int index);
    /// Plays every particle effect under the effect point, inactive ones too.
    void PlayEffect();

private:
    void Wake() override;
};

/// The model root: reaches slot models by key.
class ModelMeshGroupCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ModelMeshGroupCtrl";
    using TrackPoints = std::vector<std::pair<std::string, engine::Ref<engine::Node>>>;

    /// Slot key to the slot's view point, in hierarchy order; filled when the component starts.
    TrackPoints trackPoints;

    static void Describe(engine::TypeInfo<ModelMeshGroupCtrl>& type);

    void SetSkin(std::string_view slotKey, int index);
    ModelMeshCtrl* GetModelMeshCtrl(std::string_view slotKey) const;
    /// A new list of every active slot model's name and view point, in hierarchy order.
    TrackPoints GetSlotTrackPoint() const;
    /// Builds `trackPoints` first when it has not been; null for an unknown key.
    engine::Node* GetSlotKeyPoint(std::string_view slotKey);
    void SetAllSkin(int index);
    /// Developer aid: every slot in one random style of the first four.
    void Test();

private:
    void Start() override;
    std::vector<ModelMeshCtrl*> Slots() const;
    bool built_ = false;
};
