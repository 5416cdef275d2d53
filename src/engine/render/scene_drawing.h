#pragma once
// How scene components reach the renderer: cameras draw world drawables, then each root canvas
// draws its UI over them in sorting order. Components register themselves while enabled.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/renderer.h"

namespace engine {

class Node;
class SceneCamera;

/// What a drawable needs while it submits: the renderer, the pass's view-projection, the size of
/// the game's screen, and the camera (world passes) or null (canvas passes).
struct DrawContext {
    Renderer& renderer;
    glm::mat4 viewProjection{1.f};
    glm::vec2 screenSize{1080.f, 1920.f};
    SceneCamera* camera = nullptr;
    /// Counts submitted items; canvases use it as a running order so hierarchy order is kept.
    int nextOrder = 0;
    void Submit(const DrawItem& item) { renderer.Submit(item); }
};

/// A component that cameras draw in the world: sprites, particles, trails, meshes.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    /// The node whose layer a camera's culling mask tests and whose activity gates drawing.
    virtual Node* DrawNode() const = 0;
    virtual void SubmitWorld(DrawContext& context) = 0;
};

/// A root canvas: it draws all of its UI in one pass after the cameras.
class CanvasDrawable {
public:
    virtual ~CanvasDrawable() = default;
    virtual Node* DrawNode() const = 0;
    /// Lower orders are drawn first; equal ones in the order they registered.
    virtual int SortingOrder() const = 0;
    virtual void SubmitCanvas(DrawContext& context) = 0;
};

}  // namespace engine
