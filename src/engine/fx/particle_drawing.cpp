// How a particle system turns its particles into quads.
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_lookup.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {
// 16-bit indices address vertices 0 to 65535, which is 16384 quads of four vertices.
constexpr size_t kMeshVertexLimit = 65536;
}

// Looks sprites up again when the names in the settings differ from those last resolved, so
// drawing each frame costs string comparisons rather than lookups. Names that find no sprite are
// dropped, so frames_ can be shorter than the authored list.
void ParticleSystem::ResolveSprites() const {
    if (!spritesResolved_ || resolvedSprite_ != renderer.sprite) {
        resolvedSprite_ = renderer.sprite;
        sprite_ = FindSprite(renderer.sprite);
    }
    static const std::vector<std::string> kNoFrames;
    const std::vector<std::string>& names = textureSheet ? textureSheet->frames : kNoFrames;
    if (!spritesResolved_ || resolvedFrames_ != names) {
        resolvedFrames_ = names;
        frames_.clear();
        for (const std::string& name : names)
            if (auto sprite = FindSprite(name)) frames_.push_back(std::move(sprite));
        // All quads of a system are one draw: frames must come from one picture.
        auto texture = sprite_ ? sprite_->texture : frames_.empty() ? nullptr : frames_.front()->texture;
        for (auto& frame : frames_)
            if (frame->texture != texture)
                Problems::Report("Particle frames of " + (GetNode() ? GetNode()->Name() : std::string("?")) +
                                 " come from different atlases: " + frame->name);
    }
    // Set after both checks, since each reads it: setting it earlier would skip the frames on the
    // first call.
    spritesResolved_ = true;
}

const Sprite* ParticleSystem::FrameSprite(const Particle& particle) const {
    if (textureSheet && !frames_.empty()) {
        const float n = static_cast<float>(frames_.size());
        // The cap keeps a particle at the end of its life on the last frame. With 4 frames and 1
        // cycle, age 1 gives 3.9996 and so frame 3, where an uncapped 4 would wrap round to frame
        // 0.
        float along = std::min(particle.NormalizedAge(), 0.9999f) * std::max(0.f, textureSheet->cycles) * n;
        // The remainder wraps repeated cycles and random starts: frame 2 with a start of 3 among 4
        // frames shows frame 1. It also keeps a start frame in range when some names found no
        // sprite.
        size_t index = (static_cast<size_t>(std::floor(along)) + static_cast<size_t>(particle.startFrame)) %
                       frames_.size();
        return frames_[index].get();
    }
    return sprite_.get();
}

std::shared_ptr<Texture> ParticleSystem::DrawTexture() const {
    ResolveSprites();
    if (sprite_) return sprite_->texture;
    if (!frames_.empty()) return frames_.front()->texture;
    return nullptr;
}

// Appends one quad per particle and returns false if there are no particles or the vertex limit is
// met. In the latter case the quads built so far stay in the mesh.
bool ParticleSystem::BuildMesh(Mesh2D& mesh, const glm::mat4& transform) const {
    if (particles_.empty()) return false;
    ResolveSprites();
    const EmitterPose frame = EmitterFrame();
    // World-space particles are already placed, so they keep the identity. Local ones get the
    // node's position and rotation but no scale, because Spawn has already scaled their start
    // points and velocities.
    glm::mat4 toWorld(1.f);
    if (simulationSpace == SimulationSpace::Local)
        toWorld = glm::translate(glm::mat4(1.f), frame.position) * glm::mat4_cast(frame.rotation);
    const glm::vec2 scale(frame.particleScale);
    static const FloatRect kWholePicture{0.f, 0.f, 1.f, 1.f};

    for (const Particle& particle : particles_) {
        if (mesh.vertices.size() + 4 > kMeshVertexLimit) return false;
        const float age = particle.NormalizedAge();
        float size = particle.startSize;
        if (sizeOverLifetime && !sizeOverLifetime->Empty()) size *= sizeOverLifetime->Evaluate(age);
        glm::vec4 colour = particle.startColour;
        if (colourOverLifetime) colour *= colourOverLifetime->Evaluate(age);
        const Sprite* sprite = FrameSprite(particle);
        // The size is the width, and the height follows the picture: a 64 by 32 sprite at size 2
        // is drawn 2 wide and 1 high. Without a sprite, or with one of no width, the quad starts
        // out square.
        float aspect = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1.f;
        const glm::vec2 half = glm::vec2(size, size * aspect) * scale * 0.5f;
        const FloatRect& uv = sprite ? sprite->uv : kWholePicture;

        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(particle.position, 1.f));
        const float a = glm::radians(particle.rotation), c = std::cos(a), s = std::sin(a);
        // The limit check leaves at most 65532 vertices here, so the base and the three after it
        // fit in 16 bits.
        const auto base = static_cast<uint16_t>(mesh.vertices.size());
        // Bottom-left, top-left, top-right, bottom-right, as the sprite builders lay them out.
        static constexpr glm::vec2 kCorners[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        for (const glm::vec2& corner : kCorners) {
            // Corners run from 0 to 1; this centres them on the particle, so the rotation turns
            // the quad about its middle. The emitter's own rotation moves the centre but does not
            // turn the quad.
            glm::vec2 offset = (corner * 2.f - 1.f) * half;
            glm::vec3 world =
                centre + glm::vec3(offset.x * c - offset.y * s, offset.x * s + offset.y * c, 0.f);
            Vertex vertex;
            vertex.position = glm::vec3(transform * glm::vec4(world, 1.f));
            vertex.uv = uv.At(corner);
            vertex.colour = colour;
            vertex.local = corner;
            mesh.vertices.push_back(vertex);
        }
        for (uint16_t i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<uint16_t>(base + i));
    }
    return true;
}

void ParticleSystem::SubmitWorld(DrawContext& context) {
    mesh_.Clear();
    Node* node = GetNode();
    glm::mat4 correction(1.f);
    if (simulationSpace == SimulationSpace::Local) {
        // Particles that move with the node are drawn where the node is shown (a body between
        // physics steps), not only where it is.
        glm::mat4 shown = context.WorldTransform(*node);
        // Undoes the node's actual transform and applies the shown one. A node at x = 3 shown at x
        // = 2.5 shifts its particles by -0.5.
        if (shown != node->LocalToWorld()) correction = shown * node->WorldToLocal();
    }
    BuildMesh(mesh_, correction);
    // Tests the mesh, not BuildMesh's result, so a mesh cut short at the vertex limit is still
    // drawn.
    if (mesh_.Empty()) return;
    std::shared_ptr<Material> material;
    if (!renderer.material.empty()) material = context.renderer.Materials().Shared(renderer.material);
    DrawItem item = DrawItem::Of(mesh_, std::move(material), DrawTexture());
    item.layer = renderer.sortingLayer;
    item.order = renderer.sortingOrder;
    // The whole system is one draw item, so it sorts by the node's depth and not by that of single
    // particles.
    item.depth = context.DepthOf(node->Position());
    context.Submit(item);
}

}  // namespace engine
