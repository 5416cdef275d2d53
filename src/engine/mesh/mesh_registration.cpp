/*
 * Teaches the resource library to load meshes from .obj files and the type registry to know the
 * two mesh components by their type names.
 */
#include "engine/mesh/mesh_registration.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/mesh/directional_light.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/mesh/obj_mesh.h"
#include "engine/scene/type_info.h"

namespace engine {

void RegisterMeshLoaders(Resources& resources) {
    resources.RegisterLoader<Mesh>([](Resources& library, std::string_view path, std::string* error) {
        auto file = library.Resolve(path, {".obj"});
        if (!file) {
            if (error) *error = fmt::format("no mesh {}.obj", path);
            // A typed null rather than nullptr: both returns of the lambda must deduce the same
            // type.
            return std::shared_ptr<Mesh>();
        }
        return LoadObjMesh(file->string(), error);
    });
}

void RegisterMeshComponents() {
    TypeRegistry::Register<MeshRenderer>(MeshRenderer::kTypeName);
    TypeRegistry::Register<DirectionalLight>(DirectionalLight::kTypeName);
}

}  // namespace engine
