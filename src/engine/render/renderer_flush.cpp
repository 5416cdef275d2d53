// Sorting the submitted items and drawing them in as few calls as their state allows.
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/render/draw_log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine {

// A run of sorted neighbours drawn by one call. `item` is the run's first item and points into
// pending_, so pending_ must not grow or be cleared until the last batch is drawn.
struct Renderer::Batch {
    const Pending* item = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

namespace {

// Compares what a single draw call cannot vary. Layer, order and depth are left out on purpose:
// the sort has already placed the items, so one batch may span several of them.
bool SameState(const auto& a, const auto& b) {
    return a.pass == b.pass && a.look == b.look && a.texture == b.texture && a.clip == b.clip;
}

void SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // The source colour is added unscaled, so shaders must output colour already
            // multiplied by alpha: half-opaque white is (0.5, 0.5, 0.5, 0.5).
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Colour is added to the target, while the target's alpha stays as it was.
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
    }
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give size 0 rather than a negative one: x spans 0 to 100 and 120
    // to 170 give x0 = 120, x1 = 100, width 0. DrawBatch relies on that to skip the draw.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Gives equal-looking materials one shared `look`, so that the sort and SameState compare a number
// instead of whole materials. Every pending item must already have a material, as it is
// dereferenced here.
void Renderer::GroupLooks() {
    // A frame holds few distinct materials, so each is compared with the looks seen so far.
    std::vector<std::pair<const Material*, uint64_t>> seen;
    std::vector<const Material*> looks;
    for (Pending& item : pending_) {
        const Material* material = item.material.get();
        auto known = std::find_if(seen.begin(), seen.end(),
                                  [&](const auto& entry) { return entry.first == material; });
        // The same material object was met before in this flush, so the slower SameLook comparison
        // is skipped.
        if (known != seen.end()) {
            item.look = known->second;
            continue;
        }
        auto same = std::find_if(looks.begin(), looks.end(),
                                 [&](const Material* look) { return look->SameLook(*material); });
        if (same == looks.end()) {
            looks.push_back(material);
            same = looks.end() - 1;
        }
        item.look = (*same)->Id();
        seen.emplace_back(material, item.look);
    }
}

// Replaces the submitted order in gathering passes with a computed level. Example: icon A gets
// level 0, text B on top of it level 1, and icon C, like A but touching neither, level 0; the
// drawing order becomes A, C, B and the icons share a call. Each item is compared with the earlier
// ones of its pass, so the cost grows with the square of their number.
void Renderer::GatherByOverlap() {
    // Each item's level is the lowest at which it still draws after everything it overlaps that
    // draws differently; items of one level never overlap unless they draw alike, so sorting by
    // level, then by state, keeps the picture and joins like items.
    struct Box {
        glm::vec2 lo, hi;
    };
    std::vector<Box> boxes(pending_.size());
    std::vector<int> levels(pending_.size(), 0);
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending& item = pending_[i];
        if (!gatheringPasses_[size_t(item.pass)]) continue;
        // Starting inside out means that an item without vertices keeps an impossible box, which
        // overlaps nothing.
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (uint32_t v = 0; v < item.vertexCount; ++v) {
            const glm::vec3& p = vertices_[item.firstVertex + v].position;
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
        // Parts hidden by the clip cannot cover anything, so they must not push the level up.
        if (item.clip) {
            lo = glm::max(lo, item.clip->Min());
            hi = glm::min(hi, item.clip->Max());
        }
        boxes[i] = {lo, hi};
        int level = 0;
        for (size_t j = i; j-- > 0;) {
            const Pending& before = pending_[j];
            // Items lie in pass order, so the first one from another pass ends the search.
            if (before.pass != item.pass) break;
            // The sort compares layers before orders, so items of different layers need no level
            // between them.
            if (before.layer != item.layer) continue;
            const Box& other = boxes[j];
            // Strict comparisons let boxes that only share an edge, such as 0 to 10 and 10 to 20,
            // stay on the same level.
            const bool overlap =
                lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y;
            // An overlapped item that draws alike may share the level, because the submission
            // index then keeps the two in sequence; one that draws differently forces the next
            // level.
            if (overlap) level = std::max(level, levels[j] + (SameState(before, item) ? 0 : 1));
        }
        levels[i] = level;
    }
    for (size_t i = 0; i < pending_.size(); ++i)
        if (gatheringPasses_[size_t(pending_[i].pass)]) pending_[i].order = levels[i];
}

// Turns the queued items into batches, uploads all geometry once and draws pass by pass. The
// queues are emptied at the end but passes_ is kept, so items submitted afterwards can still refer
// to their pass.
void Renderer::Flush() {
    if (pending_.empty() && meshes_.empty()) return;
    GroupLooks();
    // Must follow GroupLooks, since its SameState test reads `look`, and precede the sort, which
    // reads the levels from `order`.
    GatherByOverlap();
    sorted_.resize(pending_.size());
    std::iota(sorted_.begin(), sorted_.end(), 0u);
    // Submission order breaks ties, which makes the sort stable (std::stable_sort's buffer is
    // deprecated in this standard library).
    std::sort(sorted_.begin(), sorted_.end(), [this](uint32_t ia, uint32_t ib) {
        const Pending& a = pending_[ia];
        const Pending& b = pending_[ib];
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        // Which of two pictures at the same order and depth covers the other is not defined, so
        // like ones are gathered to draw together.
        if (a.look != b.look) return a.look < b.look;
        if (a.texture != b.texture) return a.texture->Handle() < b.texture->Handle();
        return ia < ib;
    });

    // One index buffer in drawing order, so every batch is one contiguous range of it.
    indices_.clear();
    indices_.reserve(localIndices_.size());
    std::vector<Batch> batches;
    for (uint32_t i : sorted_) {
        const Pending& item = pending_[i];
        auto first = uint32_t(indices_.size());
        // Local 16-bit indices become 32-bit ones into the shared vertex buffer: with firstVertex
        // 400, the triangle 0, 1, 2 becomes 400, 401, 402. Items can therefore join one batch
        // however many vertices the flush holds.
        for (uint32_t k = 0; k < item.indexCount; ++k)
            indices_.push_back(item.firstVertex + localIndices_[item.firstIndex + k]);
        if (!batches.empty() && SameState(*batches.back().item, item))
            batches.back().indexCount += item.indexCount;
        else
            batches.push_back({&item, first, item.indexCount});
    }

    BindTarget();
    // The vertex array comes first because it records the index buffer binding made below.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    size_t nextMesh = 0;
    // Meshes of passes up to this batch's run before it, which puts them behind the 2D items of
    // their own pass.
    for (const Batch& batch : batches) {
        DrawMeshes(batch.item->pass, nextMesh);
        DrawBatch(batch);
    }
    // passes_.size() is above every pass index, so this runs the meshes that no later batch
    // triggered, including those of passes without 2D items.
    DrawMeshes(int(passes_.size()), nextMesh);
    glBindVertexArray(0);

    pending_.clear();
    meshes_.clear();
    vertices_.clear();
    localIndices_.clear();
}

// `next` is a cursor into meshes_ kept across the calls of one flush, so each mesh runs once. It
// relies on meshes_ being in pass order.
void Renderer::DrawMeshes(int pass, size_t& next) {
    if (next >= meshes_.size() || meshes_[next].first > pass) return;
    // The previous batch may have left a smaller clip here. Areas count y from the top and GL from
    // the bottom: in a window 1000 high, y 100 with height 700 starts at 200.
    glScissor(area_.x, window_.Height() - (area_.y + area_.height), area_.width, area_.height);
    while (next < meshes_.size() && meshes_[next].first <= pass) {
        const int meshPass = meshes_[next].first;
        // Each camera sorts its own meshes: what an earlier camera left in depth must not hide them.
        glDepthMask(GL_TRUE);
        // A depth clear obeys the depth mask, so the mask is switched on first in case an earlier
        // mesh draw left it off.
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        MeshPass context{passes_[size_t(meshPass)], shaders_, white_};
        for (; next < meshes_.size() && meshes_[next].first == meshPass; ++next) {
            meshes_[next].second(context);
            ++drawCalls_;
            if (draw_log::Enabled()) draw_log::Add("pass " + std::to_string(meshPass) + ": mesh");
        }
    }
    // Back to the state the 2D batches are drawn in.
    glDisable(GL_DEPTH_TEST);
    // Mesh draws may have bound their own buffers. Blend mode, program and scissor need no
    // restoring here, as DrawBatch sets them for each batch.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::DrawBatch(const Batch& batch) {
    const Pending& item = *batch.item;
    PixelRect scissor = area_;
    if (item.clip) {
        scissor = Intersect(area_, ClipToWindow(*item.clip, passes_[size_t(item.pass)]));
        // Nothing would show, so the batch is skipped and not counted as a draw call.
        if (scissor.width == 0 || scissor.height == 0) return;
    }
    // A material whose shader is unknown or broken still shows, with the plain sprite shader.
    ShaderProgram* program = item.material->Program(shaders_);
    if (!program) program = spriteMaterial_->Program(shaders_);
    if (!program) return;

    glUseProgram(program->Handle());
    // The matrix and the viewport are set for every batch, outside ApplyMaterial's cache, because
    // they depend on the pass and the screen area and not on the material.
    if (int at = program->Location("u_viewProjection"); at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, &passes_[size_t(item.pass)][0][0]);
    if (int at = program->Location("u_viewport"); at >= 0)
        glUniform4f(at, float(area_.x), float(window_.Height() - area_.y - area_.height), float(area_.width),
                    float(area_.height));
    if (int at = program->Location("_MainTex"); at >= 0) glUniform1i(at, 0);
    if (int at = program->Location("_MainTex_TexelSize"); at >= 0)
        glUniform2f(at, 1.f / float(item.texture->Width()), 1.f / float(item.texture->Height()));
    ApplyMaterial(*program, *item.material);
    SetBlend(item.material->Blend());
    glScissor(scissor.x, window_.Height() - (scissor.y + scissor.height), scissor.width, scissor.height);
    glBindTexture(GL_TEXTURE_2D, item.texture->Handle());
    // The last argument is an offset in bytes: firstIndex 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(batch.firstIndex) * sizeof(uint32_t)));
    ++drawCalls_;
    if (draw_log::Enabled()) {
        std::string keywords;
        for (const std::string& keyword : item.material->Keywords()) keywords += " " + keyword;
        draw_log::Add("pass " + std::to_string(item.pass) + " layer " + std::to_string(item.layer) +
                      " order " + std::to_string(item.order) + ": " + item.material->Shader() + keywords +
                      " [" + item.material->Name() + "] " + item.texture->Name() +
                      (item.clip ? " clipped" : "") + ", " + std::to_string(batch.indexCount / 3) +
                      " triangles");
    }
}

// Fills the program's uniforms, taking each value from the material, else the defaults of its own
// shader, else those of "sprite", else zero.
void Renderer::ApplyMaterial(ShaderProgram& program, const Material& material) {
    // A program keeps its uniform values between draws, so the same material at the same version
    // needs no second upload.
    if (program.appliedMaterial == material.Id() && program.appliedVersion == material.Version()) return;
    const ShaderSource* own = shaders_.Source(material.Shader());
    const ShaderSource* fallback = shaders_.Source("sprite");
    for (const auto& uniform : program.Uniforms()) {
        // These belong to DrawBatch; writing a default here would overwrite what it has just set.
        if (uniform.name.starts_with("u_") || uniform.name == "_MainTex" ||
            uniform.name == "_MainTex_TexelSize")
            continue;
        // A property the material leaves unset takes the shader's default, never the value that
        // another material left in the program.
        glm::vec4 value(0.f);
        auto fromDefaults = [&](const ShaderSource* source) {
            if (!source) return false;
            auto it = source->defaults.find(uniform.name);
            if (it == source->defaults.end()) return false;
            value = it->second;
            return true;
        };
        if (auto it = material.Properties().find(uniform.name); it != material.Properties().end())
            value = it->second;
        else if (!fromDefaults(own))
            fromDefaults(fallback);
        ShaderProgram::Apply(uniform, value);
    }
    program.appliedMaterial = material.Id();
    program.appliedVersion = material.Version();
}

// Projects the clip's four corners and returns the upright box around them, so a clip turned by
// the view becomes its bounding rectangle.
PixelRect Renderer::ClipToWindow(const FloatRect& clip, const glm::mat4& viewProjection) const {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 t : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        glm::vec4 p = viewProjection * glm::vec4(clip.At(t), 0.f, 1.f);
        glm::vec2 ndc = glm::vec2(p) / (std::abs(p.w) > 1e-9f ? p.w : 1.f);
        // NDC y points up and window y down, hence the flip: in a 1080 x 1920 area at 0, 0, the
        // point (-0.5, 0.5) lands at (270, 480).
        glm::vec2 window{float(area_.x) + (ndc.x + 1.f) * 0.5f * float(area_.width),
                         float(area_.y) + (1.f - ndc.y) * 0.5f * float(area_.height)};
        lo = glm::min(lo, window);
        hi = glm::max(hi, window);
    }
    // A clip far off the screen (or a degenerate view) must not overflow the integer rectangle.
    lo = glm::clamp(lo, glm::vec2(-1e6f), glm::vec2(1e6f));
    hi = glm::clamp(hi, glm::vec2(-1e6f), glm::vec2(1e6f));
    // Edges are rounded rather than the size, so two clips that meet at 100.4 both end at pixel
    // 100, without gap or overlap.
    auto x0 = int(std::lround(lo.x)), y0 = int(std::lround(lo.y));
    auto x1 = int(std::lround(hi.x)), y1 = int(std::lround(hi.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine
