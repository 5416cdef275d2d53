#pragma once
// How scene components reach the renderer: cameras draw world drawables, then each root canvas
// draws its UI over them in sorting order. Components register themselves while enabled.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

class Node;
class SceneCamera;

/// Where nodes are drawn when that differs from where they are: a physics layer that keeps the
/// true poses of its bodies apart from what is shown hands the renderer the in-between ones here.
class DrawPoseSource {
public:
    virtual ~DrawPoseSource() = default;
    /// The world transform to draw `node` with this frame, or nothing for its own.
    virtual std::optional<glm::mat4> DrawPose(const Node& node) const = 0;
};

/// What a drawable needs while it submits: the renderer, the pass's view-projection, the size of
/// the game's screen, and the camera (world passes) or null (canvas passes).
struct DrawContext {
    Renderer& renderer;
    glm::mat4 viewProjection{1.f};
    glm::vec2 screenSize{1080.f, 1920.f};
    SceneCamera* camera = nullptr;
    /// Counts submitted items; canvases use it as a running order so hierarchy order is kept.
    int nextOrder = 0;
    /// World passes: the camera's position and the direction it looks in, for DepthOf.
    glm::vec3 viewPosition{0.f, 0.f, -10.f};
    glm::vec3 viewDirection{0.f, 0.f, 1.f};
    /// Interpolated poses, when the physics layer offers them (see WorldTransform).
    const DrawPoseSource* poses = nullptr;

    void Submit(const DrawItem& item) { renderer.Submit(item); }
    /// Distance of a world point along the camera's view: the DrawItem depth of world drawables.
    float DepthOf(glm::vec3 world) const;
    /// The transform a world drawable draws its node with: the pose source's when it has one for
    /// the node, else the node's own. Every world drawable goes through here, so that bodies are
    /// drawn between physics steps wherever the physics layer says so.
    glm::mat4 WorldTransform(const Node& node) const;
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
