#pragma once
// The OpenGL ES 3 entry points, for the render folder's own .cpp files; other folders go through
// Renderer, Texture and Material.
#include <GLES3/gl3.h>

#include <cstdint>

namespace engine::gl {

/// Counts GL contexts made and destroyed. A GL object remembers the generation it was made in and
/// deletes itself only while that context is still current, so objects that outlive the window
/// neither crash nor touch a later context.
uint64_t ContextGeneration();
void ContextCreated();
void ContextDestroyed();

}  // namespace engine::gl
