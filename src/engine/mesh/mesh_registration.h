#pragma once
// What the mesh folder adds to the engine's registries.
namespace engine {

class Resources;

/// Meshes by resource path: "models/house/counter_2" reads models/house/counter_2.obj.
void RegisterMeshLoaders(Resources& resources);
/// MeshRenderer and DirectionalLight, so that scene data can name them.
void RegisterMeshComponents();

}  // namespace engine
