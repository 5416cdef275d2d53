/*
 * Draws particle systems into a canvas: SubmitNode goes through a node's active renderers, and
 * SubmitCanvas builds each one's quads in canvas space, fades them and submits them as one item.
 */
#include "engine/fx/ui_particle_renderer.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

bool UIParticleRenderer::SubmitCanvas(DrawContext& context, int layer, float alpha,
                                      std::optional<FloatRect> clip, const glm::mat4& toCanvas) {
    mesh_.Clear();
    BuildMesh(mesh_, toCanvas);
    if (mesh_.Empty()) return false;
    // The mesh is rebuilt on each call, so the fade does not add up: 0.5 on a colour alpha of 0.8
    // gives 0.4 every time.
    if (alpha < 1.f)
        for (Vertex& vertex : mesh_.vertices) vertex.colour.a *= alpha;
    std::shared_ptr<Material> material;
    if (!renderer.material.empty()) material = context.renderer.Materials().Shared(renderer.material);
    DrawItem item = DrawItem::Of(mesh_, std::move(material), DrawTexture());
    item.layer = layer;
    // Taken after the empty check, so a system without quads uses up no order number.
    item.order = context.nextOrder++;
    item.clip = clip;
    context.Submit(item);
    return true;
}

bool UIParticleRenderer::SubmitNode(const Node& node, DrawContext& context, int layer, float alpha,
                                    std::optional<FloatRect> clip, const glm::mat4& toCanvas) {
    bool drew = false;
    for (UIParticleRenderer* particles : node.GetComponents<UIParticleRenderer>())
        if (particles->IsActiveAndEnabled())
            drew |= particles->SubmitCanvas(context, layer, alpha, clip, toCanvas);
    return drew;
}

}  // namespace engine
