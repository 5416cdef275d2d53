/*
 * Collects a frame's drawing on the CPU and hands it to GL at the end. BeginFrame empties the
 * lists and clears the window, BeginPass adds a projection, Submit and SubmitMesh record work
 * against the latest pass, and EndFrame adds the screen transition and flushes. Submitted vertices
 * share one array and indices another, with each item remembering where its part starts. Create
 * fails with a message unless a GL context and the two built-in shaders are available.
 */
#include "engine/render/renderer.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/platform/log.h"
#include "engine/render/draw_log.h"
#include "engine/render/gl.h"
#include "engine/render/window.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::Create(Window& window, std::string* error) {
    // An even generation is taken to mean that no context is live.
    if (gl::ContextGeneration() % 2 == 0) {
        if (error) *error = "cannot start the renderer: no GL context";
        return nullptr;
    }
    std::unique_ptr<Renderer> self(new Renderer(window));
    // Kept so that the destructor can tell whether the GL names still belong to the live context.
    self->generation_ = gl::ContextGeneration();
    const uint8_t white[4] = {255, 255, 255, 255};
    self->white_ = Texture::Create(1, 1, white, AlphaMode::Premultiplied, {}, error);
    if (!self->white_) return nullptr;
    self->white_->SetName("white");

    std::string why;
    // Both shaders are built here so that a broken one fails Create with its reason, not a later
    // frame.
    for (const char* name : {"sprite", "screen_transition"}) {
        if (!self->shaders_.Variant(name, {}, &why)) {
            if (error) *error = fmt::format("cannot start the renderer: shader '{}': {}", name, why);
            return nullptr;
        }
    }
    self->spriteMaterial_ = self->materials_.Shared("sprite");
    self->transitionMaterial_ = Material::Create("screen_transition");

    glGenVertexArrays(1, &self->vao_);
    glGenBuffers(1, &self->vertexBuffer_);
    glGenBuffers(1, &self->indexBuffer_);
    // The vertex array records the index buffer binding and the attribute layout, so it must be
    // bound first. Each attribute call also captures the buffer bound to GL_ARRAY_BUFFER at that
    // moment.
    glBindVertexArray(self->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, self->vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, self->indexBuffer_);
    auto attribute = [](unsigned slot, int size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kSlotPosition, 3, offsetof(Vertex, position));
    attribute(kSlotUv, 2, offsetof(Vertex, uv));
    attribute(kSlotColour, 4, offsetof(Vertex, colour));
    attribute(kSlotLocal, 2, offsetof(Vertex, local));
    glBindVertexArray(0);
    self->area_ = {0, 0, window.Width(), window.Height()};
    // Draws a real frame, so it has to follow the setup of materials, buffers and attributes.
    self->WarmUp();
    return self;
}

// A software rasteriser compiles a shader's pixel code on its first draw. The screen cover's first
// draw would otherwise fall on the first frame a scene change covers, several milliseconds late.
// So it is drawn once here, clear and in one pixel, before any frame (whose clear covers it).
void Renderer::WarmUp() {
    FrameOptions options;
    options.area = PixelRect{0, 0, 1, 1};
    BeginFrame(options);
    ScreenTransition clear;
    // EndFrame skips a transition whose progress is zero; full progress with a transparent colour
    // makes it draw without showing.
    clear.progress = 1.f;
    clear.colour = glm::vec4(0.f);
    SetScreenTransition(clear);
    EndFrame();
    // The warm-up must not appear as a drawn frame: its count is zeroed, an empty log frame
    // follows it, and the one-pixel area is widened to the window again.
    lastDrawCalls_ = 0;
    draw_log::BeginFrame();
    draw_log::EndFrame();
    area_ = {0, 0, window_.Width(), window_.Height()};
}

Renderer::~Renderer() {
    // After the context is replaced, the same numbers may name objects of the new one, and
    // deleting them would destroy those.
    if (generation_ != gl::ContextGeneration()) return;
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// In a window 1000 high, an area with y 100 and height 700 gets the GL y of 200. This turns the
// scissor test on but leaves its rectangle to BeginFrame.
void Renderer::BindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, window_.Framebuffer());
    // GL counts rows from the bottom; areas are kept from the top like everything in the window.
    int glY = window_.Height() - (area_.y + area_.height);
    glViewport(area_.x, glY, area_.width, area_.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::BeginFrame(const FrameOptions& options) {
    pending_.clear();
    meshes_.clear();
    vertices_.clear();
    localIndices_.clear();
    // Pass 0 is an identity projection, so anything submitted before the first BeginPass still has
    // a valid pass index.
    passes_.assign(1, glm::mat4(1.f));
    gatheringPasses_.assign(1, false);
    transition_.reset();
    drawCalls_ = 0;
    draw_log::BeginFrame();

    PixelRect whole{0, 0, window_.Width(), window_.Height()};
    area_ = options.area.value_or(whole);
    glBindFramebuffer(GL_FRAMEBUFFER, window_.Framebuffer());
    // glClear obeys the scissor but not the viewport: with the test off, the bar colour fills the
    // whole window, and the second clear is then held to the area by glScissor.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, whole.width, whole.height);
    glm::vec4 bar = options.barColour;
    // Colours are premultiplied by alpha: red 1 at alpha 0.5 is cleared as 0.5.
    glClearColor(bar.r * bar.a, bar.g * bar.a, bar.b * bar.a, bar.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    BindTarget();
    glScissor(area_.x, window_.Height() - (area_.y + area_.height), area_.width, area_.height);
    glm::vec4 clear = options.clearColour;
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Both lists grow together, as one pass index serves for both.
void Renderer::BeginPass(const glm::mat4& viewProjection, bool gatherByOverlap) {
    passes_.push_back(viewProjection);
    gatheringPasses_.push_back(gatherByOverlap);
}

void Renderer::Submit(const DrawItem& item) {
    if (item.indices.empty() || item.vertices.empty()) return;
    if (item.indices.size() % 3 != 0) {
        Problems::Report(
            fmt::format("a drawable gave {} indices, not whole triangles; not drawn", item.indices.size()));
        return;
    }
    // Checked against the item's own vertices, because in the shared array an index too large
    // would reach into another item's.
    for (uint16_t index : item.indices) {
        if (index >= item.vertices.size()) {
            Problems::Report(fmt::format("a drawable's index {} passes its {} vertices; not drawn", index,
                                         item.vertices.size()));
            return;
        }
    }
    Pending pending;
    pending.material = item.material ? item.material : spriteMaterial_;
    pending.texture = item.texture ? item.texture : white_;
    // Offsets are taken before appending: after a first item of 4 vertices and 6 indices, the
    // second starts at vertex 4 and index 6. The stored indices stay relative to their own item.
    pending.firstVertex = uint32_t(vertices_.size());
    pending.firstIndex = uint32_t(localIndices_.size());
    pending.indexCount = uint32_t(item.indices.size());
    pending.vertexCount = uint32_t(item.vertices.size());
    pending.pass = int(passes_.size()) - 1;
    pending.layer = item.layer;
    pending.order = item.order;
    pending.depth = item.depth;
    pending.clip = item.clip;
    vertices_.insert(vertices_.end(), item.vertices.begin(), item.vertices.end());
    localIndices_.insert(localIndices_.end(), item.indices.begin(), item.indices.end());
    pending_.push_back(std::move(pending));
}

// An empty callback is dropped; others are tied to the pass current now, not the one current when
// they run.
void Renderer::SubmitMesh(MeshDraw draw) {
    if (draw) meshes_.emplace_back(int(passes_.size()) - 1, std::move(draw));
}

void Renderer::EndFrame() {
    if (transition_ && transition_->progress > 0.f) {
        const ScreenTransition& t = *transition_;
        transitionMaterial_->SetFloat("_Progress", t.progress);
        transitionMaterial_->SetVector("_Centre", glm::vec4(t.centre, 0.f, 0.f));
        transitionMaterial_->SetColour("_Color", t.colour);
        transitionMaterial_->SetFloat("_Softness", t.softness);
        // A quad over the whole of clip space, in a pass of its own after every other.
        static const Vertex corners[4] = {
            {{-1.f, -1.f, 0.f}}, {{1.f, -1.f, 0.f}}, {{1.f, 1.f, 0.f}}, {{-1.f, 1.f, 0.f}}};
        static const uint16_t triangles[6] = {0, 1, 2, 0, 2, 3};
        // The identity matrix leaves the corners at -1 to 1, exactly the edges of clip space.
        BeginPass(glm::mat4(1.f));
        DrawItem item;
        item.material = transitionMaterial_;
        item.vertices = corners;
        item.indices = triangles;
        // Submit copies the vertices and indices, so the item may go out of scope before the
        // flush.
        Submit(item);
    }
    Flush();
    transition_.reset();
    // Keeps the finished count readable while the next BeginFrame restarts the running one.
    lastDrawCalls_ = drawCalls_;
    draw_log::EndFrame();
}

Image Renderer::ReadPixels() const {
    Image image{window_.Width(), window_.Height(), {}};
    if (image.Empty()) return image;
    image.pixels.resize(size_t(image.width) * size_t(image.height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, window_.Framebuffer());
    // Rows are written without padding, as the row size below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first.
    size_t row = size_t(image.width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        uint8_t* a = image.pixels.data() + size_t(y) * row;
        uint8_t* b = image.pixels.data() + size_t(image.height - 1 - y) * row;
        std::copy(a, a + row, swap.data());
        std::copy(b, b + row, a);
        std::copy(swap.data(), swap.data() + row, b);
    }
    return image;
}

}  // namespace engine
