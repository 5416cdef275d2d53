#pragma once
// The batched 2D renderer. Drawables submit triangles with a material, a texture and sort keys;
// Flush sorts them stably and draws each run of neighbours that share material, texture, view and
// clip in one draw call.
//
// A frame:  BeginFrame() - BeginPass(camera) - Submit()... - BeginPass(canvas) - Submit()...
//           - EndFrame() - ReadPixels() if wanted - Window::Swap().
#include <glm/mat4x4.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_types.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/shader_library.h"
#include "engine/render/texture.h"

namespace engine {

class Window;

struct DrawItem {
    /// Null draws with the shared "sprite" material.
    std::shared_ptr<Material> material{};
    /// Null draws plain white, so the vertex colour alone shows.
    std::shared_ptr<Texture> texture{};
    /// Copied at Submit, so a caller may reuse its buffers at once.
    std::span<const Vertex> vertices{};
    std::span<const uint16_t> indices{};
    /// Sorting layer, or a canvas's order: lower is drawn first.
    int layer = 0;
    /// Order within the layer: lower is drawn first.
    int order = 0;
    /// Distance along the view: larger (further) is drawn first. Ties keep submission order.
    float depth = 0.f;
    /// Only what falls inside this rectangle shows, given in the same space as the vertices
    /// (a scroll view's viewport).
    std::optional<FloatRect> clip{};

    /// The item for a whole mesh; the mesh must outlive the Submit call only.
    static DrawItem Of(const Mesh2D& mesh, std::shared_ptr<Material> material,
                       std::shared_ptr<Texture> texture) {
        DrawItem item;
        item.material = std::move(material);
        item.texture = std::move(texture);
        item.vertices = mesh.vertices;
        item.indices = mesh.indices;
        return item;
    }
};

struct FrameOptions {
    /// Where the game's screen lies in the window (ScreenFit::Area()); the whole window if unset.
    std::optional<PixelRect> area{};
    glm::vec4 clearColour{0.f, 0.f, 0.f, 1.f};
    /// The bars beside a letterboxed screen.
    glm::vec4 barColour{0.f, 0.f, 0.f, 1.f};
};

/// A circle wipe over everything: at progress 0 the screen is clear, at 1 fully covered.
struct ScreenTransition {
    float progress = 0.f;
    /// Centre of the circle as fractions of the screen, from the bottom-left.
    glm::vec2 centre{0.5f, 0.5f};
    glm::vec4 colour{0.f, 0.f, 0.f, 1.f};
    /// Width of the soft edge in window pixels.
    float softness = 2.f;
};

/// What a depth-tested draw (a lit mesh) gets when the renderer runs it.
struct MeshPass {
    const glm::mat4& viewProjection;
    ShaderLibrary& shaders;
    const std::shared_ptr<Texture>& white;
};
/// Issues exactly one draw call of its own GL state; it may change programs, buffers and texture
/// units freely, the renderer restores what its 2D batches need afterwards.
using MeshDraw = std::function<void(const MeshPass&)>;

class Renderer {
public:
    /// Sets up on the window's current context. Null with the reason when the built-in shaders
    /// cannot be compiled there.
    static std::unique_ptr<Renderer> Create(Window& window, std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void BeginFrame(const FrameOptions& options = {});
    /// Items submitted from here on are seen through `viewProjection` and drawn after every item of
    /// earlier passes (the world camera first, then canvases). In a pass that gathers by overlap
    /// (a canvas, whose items come in drawing order), an item may be drawn earlier than its place
    /// as long as it overlaps nothing in between that draws differently, so that like items join.
    void BeginPass(const glm::mat4& viewProjection, bool gatherByOverlap = false);
    void Submit(const DrawItem& item);
    /// A depth-tested draw in the current pass. At the flush each pass first clears depth and runs
    /// its mesh draws in submission order, then draws its 2D items over them without depth, so a
    /// camera's meshes lie behind its sprites and every canvas lies on top.
    void SubmitMesh(MeshDraw draw);
    /// Draws everything submitted so far.
    void Flush();
    /// Draws the wipe over everything at the end of this frame only.
    void SetScreenTransition(const ScreenTransition& transition) { transition_ = transition; }
    void EndFrame();

    /// Draw calls of the last frame that ended.
    int DrawCalls() const { return lastDrawCalls_; }
    /// The window's pixels as last drawn, rows from the top. Read before Window::Swap: after it a
    /// real window's back buffer holds nothing certain.
    Image ReadPixels() const;

    ShaderLibrary& Shaders() { return shaders_; }
    MaterialLibrary& Materials() { return materials_; }
    const std::shared_ptr<Texture>& WhiteTexture() const { return white_; }

private:
    void WarmUp();
    struct Pending {
        std::shared_ptr<Material> material{};
        std::shared_ptr<Texture> texture{};
        // The Id of the first material this frame that looks the same: equal-looking materials
        // batch together.
        uint64_t look = 0;
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t vertexCount = 0;
        int pass = 0;
        int layer = 0;
        int order = 0;
        float depth = 0.f;
        std::optional<FloatRect> clip{};
    };
    struct Batch;

    explicit Renderer(Window& window) : window_(window) {}
    void BindTarget() const;
    void DrawBatch(const Batch& batch);
    void GatherByOverlap();
    void GroupLooks();
    void DrawMeshes(int pass, size_t& next);
    void ApplyMaterial(ShaderProgram& program, const Material& material);
    PixelRect ClipToWindow(const FloatRect& clip, const glm::mat4& viewProjection) const;

    Window& window_;
    ShaderLibrary shaders_;
    MaterialLibrary materials_;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Material> spriteMaterial_;
    std::shared_ptr<Material> transitionMaterial_;
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    uint64_t generation_ = 0;

    PixelRect area_;
    std::vector<glm::mat4> passes_{glm::mat4(1.f)};
    std::vector<bool> gatheringPasses_{false};
    std::vector<Pending> pending_;
    std::vector<std::pair<int, MeshDraw>> meshes_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> localIndices_;
    std::vector<uint32_t> indices_;
    std::vector<uint32_t> sorted_;
    std::optional<ScreenTransition> transition_;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
