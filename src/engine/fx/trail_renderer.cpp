/*
 * Keeps a list of points dropped by a moving node and turns it into a ribbon mesh. Advance moves
 * clock_ on, removes aged points and drops new ones; Line adds the node's present place to a copy
 * of them, and both Length and BuildMesh work from that copy. SubmitWorld resolves the sprite,
 * rebuilds the mesh and submits it as one draw item.
 */
#include "engine/fx/trail_renderer.h"

#include <glm/geometric.hpp>

#include "engine/fx/fx_system.h"
#include "engine/fx/sprite_lookup.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

void TrailRenderer::Describe(TypeInfo<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("widthCurve", &TrailRenderer::widthCurve)
        .Field("colourGradient", &TrailRenderer::colourGradient)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autodestruct", &TrailRenderer::autodestruct)
        .Field("useUnscaledTime", &TrailRenderer::useUnscaledTime)
        .Field("renderer", &TrailRenderer::renderer)
        .Method("Clear", &TrailRenderer::Clear);
}

// With dropped_ reset, the next Advance while emitting drops a point wherever the node is.
// hadPoints_ stays set, so an autodestruct trail cleared while not emitting loses its node at the
// next Advance.
void TrailRenderer::Clear() {
    points_.clear();
    dropped_ = false;
}

void TrailRenderer::Advance(double scaledDt, double unscaledDt) {
    clock_ += std::max(0.0, useUnscaledTime ? unscaledDt : scaledDt);
    // With a time of 0.4, a point born at 1.0 goes once the clock reaches 1.4. Ageing runs before
    // dropping, so a new point survives at least until the next call.
    std::erase_if(points_, [this](const TrailPoint& p) { return clock_ - p.born >= time; });
    if (emitting && GetNode()) {
        glm::vec3 here = GetNode()->Position();
        // Measured from the last point dropped even once it has aged out, so a trail at rest empties.
        if (!dropped_ || glm::distance(here, lastDropped_) >= minVertexDistance) {
            points_.push_back({here, clock_});
            lastDropped_ = here;
            dropped_ = true;
        }
    }
    if (!points_.empty()) hadPoints_ = true;
    // hadPoints_ protects a trail that has not begun. An emitting trail whose node rests until its
    // points age out is destroyed too.
    if (autodestruct && hadPoints_ && points_.empty() && GetNode()) Destroy(GetNode());
}

std::vector<TrailPoint> TrailRenderer::Line() const {
    std::vector<TrailPoint> line = points_;
    if (!line.empty() && emitting && GetNode()) {
        // The head follows the node between drops, so the ribbon never trails behind it.
        glm::vec3 here = GetNode()->Position();
        // A head lying on the last point would add a segment without length or direction.
        if (glm::distance(here, line.back().position) > 1e-5f) line.push_back({here, clock_});
    }
    return line;
}

float TrailRenderer::Length() const {
    std::vector<TrailPoint> line = Line();
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1].position, line[i].position);
    return length;
}

bool TrailRenderer::BuildMesh(Mesh2D& mesh, const glm::mat4& transform) const {
    std::vector<TrailPoint> line = Line();
    // One point makes no segment, and a time of zero would divide by zero in the age below.
    if (line.size() < 2 || time <= 0) return false;
    // Indices have 16 bits, so 65535 is the highest vertex they can reach. Each point takes two
    // vertices: an empty mesh holds at most 32768 points. The test comes before anything is
    // appended.
    if (mesh.vertices.size() + line.size() * 2 > 65536) return false;
    static const FloatRect kWholePicture{0.f, 0.f, 1.f, 1.f};
    const FloatRect& uv = sprite_ ? sprite_->uv : kWholePicture;
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // Inner points take their direction from both neighbours, which evens out corners; the two
        // ends use their single neighbour.
        const glm::vec3& before = line[i > 0 ? i - 1 : i].position;
        const glm::vec3& after = line[i + 1 < line.size() ? i + 1 : i].position;
        glm::vec2 along = glm::vec2(after - before);
        along = glm::length(along) > 1e-6f ? glm::normalize(along) : glm::vec2(1.f, 0.f);
        // The direction turned a quarter counter-clockwise in the xy plane. A ribbon running right
        // along (1, 0) gets side (0, 1), and a width of 0.3 puts its edges 0.15 below and above.
        const glm::vec3 side(-along.y, along.x, 0.f);
        const float age = std::clamp(static_cast<float>((clock_ - line[i].born) / time), 0.f, 1.f);
        const float width = widthMultiplier * (widthCurve.Empty() ? 1.f : widthCurve.Evaluate(age));
        const glm::vec4 colour = colourGradient.Evaluate(age);
        for (int edge = 0; edge < 2; ++edge) {
            Vertex vertex;
            glm::vec3 at = line[i].position + side * (edge ? 0.5f : -0.5f) * width;
            vertex.position = glm::vec3(transform * glm::vec4(at, 1.f));
            // Across the picture's width from tail to head, its height across the ribbon.
            glm::vec2 fraction(1.f - age, float(edge));
            vertex.uv = uv.At(fraction);
            vertex.local = fraction;
            vertex.colour = colour;
            mesh.vertices.push_back(vertex);
        }
        if (i > 0) {
            auto a = static_cast<uint16_t>(base + (i - 1) * 2);
            // Two triangles join the vertex pair of the previous point to this one's. With base 0,
            // the second point gives 0, 1, 3 and 0, 3, 2; the third gives 2, 3, 5 and 2, 5, 4.
            for (uint16_t k : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(static_cast<uint16_t>(a + k));
        }
    }
    return true;
}

void TrailRenderer::SubmitWorld(DrawContext& context) {
    // A null result is remembered as well, so a missing sprite is not looked up every frame. This
    // must come before BuildMesh, which reads the sprite's uv.
    if (!spriteResolved_ || resolvedSprite_ != renderer.sprite) {
        resolvedSprite_ = renderer.sprite;
        sprite_ = FindSprite(renderer.sprite);
        spriteResolved_ = true;
    }
    mesh_.Clear();
    if (!BuildMesh(mesh_)) return;
    std::shared_ptr<Material> material;
    if (!renderer.material.empty()) material = context.renderer.Materials().Shared(renderer.material);
    DrawItem item = DrawItem::Of(mesh_, std::move(material), sprite_ ? sprite_->texture : nullptr);
    item.layer = renderer.sortingLayer;
    item.order = renderer.sortingOrder;
    item.depth = context.DepthOf(GetNode()->Position());
    context.Submit(item);
}

TrailRenderer::~TrailRenderer() {
    if (registered_)
        if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
}

void TrailRenderer::OnEnable() {
    FxSystem::Get().Add(this);
    if (RenderSystem* render = RenderSystem::Current()) {
        render->AddWorldDrawable(this);
        registered_ = true;
    }
}

// Points and clock are kept, so a node enabled again elsewhere draws a ribbon from its old place
// unless Clear is called.
void TrailRenderer::OnDisable() {
    if (FxSystem* fx = FxSystem::Current()) fx->Remove(this);
    if (registered_) {
        if (RenderSystem* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
        registered_ = false;
    }
}

}  // namespace engine
