#include "engine/render/gl.h"

namespace engine::gl {
namespace {
// Odd while a context is alive, even when none is: a new context never matches an old object.
uint64_t generation = 0;
}  // namespace

uint64_t ContextGeneration() { return generation; }
void ContextCreated() { generation += (generation % 2 == 0) ? 1 : 2; }
void ContextDestroyed() {
    if (generation % 2 == 1) ++generation;
}

}  // namespace engine::gl
