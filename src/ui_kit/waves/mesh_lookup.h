#pragma once
// How the scene-side drivers reach a node's mesh material. This layer does not link the mesh
// module, so the game, which does, installs the lookup at start-up; until then nodes have none.
#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace KluvBehaviour {

/// The own material of the node's mesh renderer, or null when it has none.
using MeshMaterialLookup = std::shared_ptr<engine::Material> (*)(const engine::Node* node);

/// Installs the lookup; null removes it.
void SetMeshMaterialLookup(MeshMaterialLookup lookup);
std::shared_ptr<engine::Material> FindMeshMaterial(const engine::Node* node);

/// The property a mesh material is tinted by.
inline constexpr std::string_view kMeshColour = "_Color";

}  // namespace KluvBehaviour
