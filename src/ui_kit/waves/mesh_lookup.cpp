/*
 * Holds a single function pointer for the whole program and sends material queries through it; a
 * null node or an empty pointer gives null.
 */
#include "ui_kit/waves/mesh_lookup.h"

namespace KluvBehaviour {

namespace {
MeshMaterialLookup& Lookup() {
    static MeshMaterialLookup lookup = nullptr;
    return lookup;
}
}  // namespace

void SetMeshMaterialLookup(MeshMaterialLookup lookup) { Lookup() = lookup; }

std::shared_ptr<engine::Material> FindMeshMaterial(const engine::Node* node) {
    if (!node || !Lookup()) return nullptr;
    return Lookup()(node);
}

}  // namespace KluvBehaviour
