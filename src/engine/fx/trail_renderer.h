#pragma once
// A ribbon left behind a moving node: points dropped as it moves, each living `time` seconds,
// drawn as a strip whose width and colour follow the point's age (0 at the head, 1 at the tail).
//
//   {"TrailRenderer": {"time": 0.4, "minVertexDistance": 0.05, "widthMultiplier": 0.3,
//     "widthCurve": {"keys": [[0, 1], [1, 0]]}, "colourGradient": {"alphas": [[0, 1], [1, 0]]},
//     "renderer": {"sprite": "fx/trail", "material": "additive"}}}
#include <vector>

#include "engine/fx/colour_gradient.h"
#include "engine/fx/particle_modules.h"
#include "engine/render/draw_types.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace engine {

struct TrailPoint {
    glm::vec3 position{0.f};
    /// On the trail's own clock.
    double born = 0;
};

class TrailRenderer : public Component, public WorldDrawable {
public:
    /// Seconds a point lives.
    float time = 5;
    /// The node must move this far from the last point before another is dropped.
    float minVertexDistance = 0.1f;
    float widthMultiplier = 1;
    /// Width over age (0: head, 1: tail), times the multiplier; no keys means 1.
    Curve widthCurve;
    ColourGradient colourGradient;
    /// While false no points are added; the trail fades out as its points age.
    bool emitting = true;
    /// Destroys the node once the trail has had points and has none left.
    bool autodestruct = false;
    bool useUnscaledTime = false;
    EffectRendering renderer;

    static void Describe(TypeInfo<TrailRenderer>& type);

    /// Forgets every point: a pooled flight starts without the ribbon of its last trip.
    void Clear();
    const std::vector<TrailPoint>& Points() const { return points_; }
    /// The length along the points and on to the node, in world units.
    float Length() const;

    /// Ages the points and drops a new one where the node now is; the fx system calls it.
    void Advance(double scaledDt, double unscaledDt);
    /// Appends the strip in world space mapped through `transform`; false when there is none.
    bool BuildMesh(Mesh2D& mesh, const glm::mat4& transform = glm::mat4(1.f)) const;

    Node* DrawNode() const override { return GetNode(); }
    void SubmitWorld(DrawContext& context) override;

    ~TrailRenderer() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The points from tail to head, the node's present place last.
    std::vector<TrailPoint> Line() const;

    std::vector<TrailPoint> points_;
    double clock_ = 0;
    glm::vec3 lastDropped_{0.f};
    bool dropped_ = false;
    bool hadPoints_ = false;
    bool registered_ = false;
    Mesh2D mesh_;
    std::string resolvedSprite_;
    std::shared_ptr<const Sprite> sprite_;
    bool spriteResolved_ = false;
};

}  // namespace engine
