#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/scene_camera.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

RenderSystem* g_current = nullptr;

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

/// Drawables may remove themselves or others while they submit: during a walk a removal blanks
/// the entry instead of erasing it, so the walk's indices stay valid and nothing freed is visited.
class RenderSystem::WalkGuard {
public:
    explicit WalkGuard(RenderSystem& system) : system_(system) { ++system_.walking_; }
    ~WalkGuard() {
        if (--system_.walking_ == 0 && system_.blanked_) system_.Squeeze();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    RenderSystem& system_;
};

RenderSystem::RenderSystem(Window& window, Renderer& renderer, glm::vec2 designSize)
    : window_(window), renderer_(renderer), fit_(designSize, window.Width(), window.Height()) {
    if (Engine::Exists()) {
        engine_ = &Engine::Current();
        engine_->AddSystem(this);
    }
    g_current = this;
}

RenderSystem::~RenderSystem() {
    if (engine_ && Engine::Exists() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() {
    // Only the system of the engine that is running now: one left over from an engine that ended
    // (or made with none) would collect pointers that nobody ever walks or clears.
    if (!g_current || !g_current->engine_ || !Engine::Exists()) return nullptr;
    return &Engine::Current() == g_current->engine_ ? g_current : nullptr;
}

void RenderSystem::Shutdown() {
    // Every object goes after this; none of them may be reached through the lists again.
    cameras_.clear();
    world_.clear();
    canvases_.clear();
    blanked_ = false;
    engine_ = nullptr;
}

void RenderSystem::OnWindowResized(int width, int height) { fit_.Resize(width, height); }

void RenderSystem::AddCamera(SceneCamera* camera) { AddOnce(cameras_, camera); }
void RenderSystem::AddWorldDrawable(WorldDrawable* drawable) { AddOnce(world_, drawable); }
void RenderSystem::AddCanvas(CanvasDrawable* canvas) { AddOnce(canvases_, canvas); }

namespace {

template <class T>
void RemoveFrom(std::vector<T*>& list, T* item, bool walking, bool& blanked) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end() || !item) return;
    if (walking) {
        *it = nullptr;
        blanked = true;
    } else {
        list.erase(it);
    }
}

}  // namespace

void RenderSystem::RemoveCamera(SceneCamera* camera) { RemoveFrom(cameras_, camera, walking_ > 0, blanked_); }
void RenderSystem::RemoveWorldDrawable(WorldDrawable* drawable) {
    RemoveFrom(world_, drawable, walking_ > 0, blanked_);
}
void RenderSystem::RemoveCanvas(CanvasDrawable* canvas) {
    RemoveFrom(canvases_, canvas, walking_ > 0, blanked_);
}

void RenderSystem::Squeeze() {
    std::erase(cameras_, nullptr);
    std::erase(world_, nullptr);
    std::erase(canvases_, nullptr);
    blanked_ = false;
}

size_t RenderSystem::WorldDrawableCount() const {
    return size_t(std::count_if(world_.begin(), world_.end(), [](auto* d) { return d != nullptr; }));
}

size_t RenderSystem::CanvasCount() const {
    return size_t(std::count_if(canvases_.begin(), canvases_.end(), [](auto* c) { return c != nullptr; }));
}

std::vector<SceneCamera*> RenderSystem::Cameras() const {
    // Registration order breaks ties (std::stable_sort's buffer is deprecated in this library).
    std::vector<std::pair<float, size_t>> keyed;
    for (size_t i = 0; i < cameras_.size(); ++i)
        if (cameras_[i] && cameras_[i]->IsActiveAndEnabled()) keyed.emplace_back(cameras_[i]->Depth(), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<SceneCamera*> sorted;
    for (const auto& [depth, index] : keyed) sorted.push_back(cameras_[index]);
    return sorted;
}

SceneCamera* RenderSystem::MainCamera() const {
    SceneCamera* first = nullptr;
    for (SceneCamera* camera : cameras_) {
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        if (camera->GetNode()->Tag() == SceneCamera::kMainTag) return camera;
        if (!first) first = camera;
    }
    return first;
}

void RenderSystem::Draw() {
    WalkGuard guard(*this);
    const std::vector<SceneCamera*> cameras = Cameras();
    FrameOptions options;
    options.area = fit_.Area();
    // The renderer clears once a frame: with the colour of the camera drawn first, as it lies
    // under everything else, or the system's own when no camera draws.
    options.clearColour = cameras.empty() ? clear_ : cameras.front()->ClearColour();
    renderer_.BeginFrame(options);
    const glm::vec2 screen = ScreenSize();

    for (SceneCamera* camera : cameras) {
        // An earlier camera's drawables may have removed (or destroyed) this one.
        if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) continue;
        if (!camera->IsActiveAndEnabled()) continue;
        DrawContext context{renderer_, camera->ViewProjection(), screen, camera};
        context.viewPosition = camera->ViewPosition();
        context.viewDirection = camera->ViewDirection();
        context.poses = poses_;
        renderer_.BeginPass(context.viewProjection);
        // Drawables registered during the walk wait for the next frame.
        const size_t count = world_.size();
        for (size_t i = 0; i < count; ++i) {
            WorldDrawable* drawable = world_[i];
            if (!drawable) continue;
            Node* node = drawable->DrawNode();
            if (!node || !node->ActiveInHierarchy() || !camera->Sees(node->Layer())) continue;
            drawable->SubmitWorld(context);
        }
    }

    // Each canvas reads its order once, before any of them draws.
    std::vector<std::pair<int, size_t>> canvases;
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i]) canvases.emplace_back(canvases_[i]->SortingOrder(), i);
    std::sort(canvases.begin(), canvases.end());  // by order, then by registration
    const glm::mat4 canvasProjection = CanvasProjection(screen);
    for (const auto& [order, index] : canvases) {
        CanvasDrawable* canvas = canvases_[index];
        if (!canvas) continue;
        Node* node = canvas->DrawNode();
        if (!node || !node->ActiveInHierarchy()) continue;
        DrawContext context{renderer_, canvasProjection, screen, nullptr};
        context.poses = poses_;
        renderer_.BeginPass(canvasProjection, true);
        canvas->SubmitCanvas(context);
    }

    if (transition_) renderer_.SetScreenTransition(*transition_);
    renderer_.EndFrame();
}

}  // namespace engine
