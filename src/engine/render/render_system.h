#pragma once
// The drawing phase of the frame: cameras, then canvases, then the screen transition.
#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/engine.h"

namespace engine {

class Window;

class RenderSystem : public EngineSystem {
public:
    /// Registers itself with the running engine; the window and renderer must outlive it.
    RenderSystem(Window& window, Renderer& renderer, glm::vec2 designSize = {1080.f, 1920.f});
    ~RenderSystem() override;

    /// The render system of the running engine, or null when it draws nothing (some tests).
    static RenderSystem* Current();

    Window& GetWindow() { return window_; }
    Renderer& GetRenderer() { return renderer_; }
    /// The game's screen: the design size grown to the window's shape at start.
    const ScreenFit& Fit() const { return fit_; }
    glm::vec2 ScreenSize() const { return fit_.Screen(); }
    /// The window changed size: the screen keeps its size and is letterboxed.
    void OnWindowResized(int width, int height);

    void AddCamera(SceneCamera* camera);
    void RemoveCamera(SceneCamera* camera);
    /// The first enabled camera tagged "MainCamera", else the first enabled camera.
    SceneCamera* MainCamera() const;
    void AddWorldDrawable(WorldDrawable* drawable);
    void RemoveWorldDrawable(WorldDrawable* drawable);
    void AddCanvas(CanvasDrawable* canvas);
    void RemoveCanvas(CanvasDrawable* canvas);

    /// The full-screen wipe drawn over everything this frame and after, until cleared.
    void SetScreenTransition(std::optional<ScreenTransition> transition) { transition_ = transition; }
    /// What the screen shows when no camera draws; otherwise the first camera's own clear colour.
    glm::vec4 ClearColour() const { return clear_; }

    /// Draw calls of the last drawn frame.
    int DrawCalls() const { return renderer_.DrawCalls(); }

    /// Where bodies are drawn between physics steps; null draws every node where it is. The
    /// source must outlive the system or be reset first.
    void SetPoseSource(const DrawPoseSource* poses) { poses_ = poses; }

    /// Cameras in drawing order: by depth, equal depths in the order they registered.
    std::vector<SceneCamera*> Cameras() const;
    size_t WorldDrawableCount() const;
    size_t CanvasCount() const;

    /// One frame: each enabled camera by depth draws the world drawables its mask sees, then each
    /// canvas by sorting order in a screen pass of its own, then the transition. Nothing is shown:
    /// the caller swaps (after reading pixels, if it wants them).
    void Draw() override;
    /// The engine is ending: forgets every registration, and is nobody's current system after.
    void Shutdown() override;

private:
    /// Holds a walk open: entries removed meanwhile are blanked, and squeezed out when it ends.
    class WalkGuard;
    void Squeeze();

    Engine* engine_ = nullptr;
    const DrawPoseSource* poses_ = nullptr;
    int walking_ = 0;
    bool blanked_ = false;
    Window& window_;
    Renderer& renderer_;
    ScreenFit fit_;
    std::vector<SceneCamera*> cameras_;
    std::vector<WorldDrawable*> world_;
    std::vector<CanvasDrawable*> canvases_;
    std::optional<ScreenTransition> transition_;
    glm::vec4 clear_{0.f, 0.f, 0.f, 1.f};
};

}  // namespace engine
