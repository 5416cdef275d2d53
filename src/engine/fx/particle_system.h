#pragma once
// A particle system on a node: it emits particles over a cycle, moves them under its settings and
// draws them as quads with the camera. UIParticleRenderer runs the same simulation in a canvas.
//
//   {"ParticleSystem": {"duration": 1, "looping": false, "startLifetime": [0.4, 0.8],
//     "startSpeed": [2, 4], "startSize": 0.3, "startColour": ["#FFD040", "#FF8020"],
//     "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 24}]},
//     "shape": {"shape": "circle", "radius": 0.2},
//     "colourOverLifetime": {"alphas": [[0, 1], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 1], [1, 0]]},
//     "renderer": {"sprite": "fx/spark", "material": "additive"}, "stopAction": "callback"}}
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/fx/particle_modules.h"
#include "engine/render/draw_types.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/random_source.h"

namespace engine {

class ParticleSystem : public Component, public WorldDrawable {
public:
    // The cycle.
    /// Seconds of one emission cycle.
    float duration = 5;
    bool looping = true;
    /// A looping system starts as if it had already run one full cycle.
    bool prewarm = false;
    MinMaxFloat startDelay{0.f};
    bool playOnAwake = true;
    /// Counts time unaffected by the game's time scale (effects of a paused game's windows).
    bool useUnscaledTime = false;
    StopAction stopAction = StopAction::None;
    /// 0: each Play takes a new seed from the effects' own stream (itself seeded from the engine's
    /// random source); otherwise every Play repeats the same pattern.
    uint32_t randomSeed = 0;

    // What each particle starts with.
    MinMaxFloat startLifetime{5.f};
    MinMaxFloat startSpeed{5.f};
    MinMaxFloat startSize{1.f};
    /// Degrees, counter-clockwise.
    MinMaxFloat startRotation{0.f};
    MinMaxColour startColour;
    /// Times the world's gravity (9.81 units a second squared, downward).
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Local;
    int maxParticles = 1000;

    EmissionModule emission;
    ShapeModule shape;
    /// Each module works while it is present.
    std::optional<ColourGradient> colourOverLifetime;
    std::optional<Curve> sizeOverLifetime;
    std::optional<VelocityOverLifetime> velocityOverLifetime;
    /// Degrees a second.
    std::optional<MinMaxFloat> rotationOverLifetime;
    std::optional<TextureSheetAnimation> textureSheet;
    EffectRendering renderer;

    /// Raised once when a played system with the Callback stop action has finished.
    Event<> onStopped;

    static void Describe(TypeInfo<ParticleSystem>& type);

    // Control. With `withChildren` the call reaches every active particle system below this node too.
    /// Starts a new cycle, or resumes a paused system. A playing system goes on unchanged.
    void Play(bool withChildren = true);
    /// Stops emitting; the live particles finish their lives unless `clear`.
    void Stop(bool clear = false, bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, whether or not the system plays.
    void Emit(int count);

    /// Played and neither stopped, finished (cycle over and every particle gone) nor paused.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const { return emitting_; }
    /// Emitting or with particles left (in it, or with `withChildren` in any active system below).
    bool IsAlive(bool withChildren = true) const;
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    /// Moves the simulation on by the frame's time (scaled or not, as the system counts). The fx
    /// system calls it once a frame for every enabled system.
    void Advance(double scaledDt, double unscaledDt);
    /// Runs the stop action once a played system and its family have finished. The fx system calls
    /// it after every system has moved on, so a parent sees its children's last particles die.
    void CheckFinished();
    /// Moves the simulation on by `seconds` at once, in steps no longer than a thirtieth of a second.
    void Simulate(double seconds);

    /// Appends one quad per particle, oldest first, in world space mapped through `transform`.
    /// False when nothing was appended (no particles, or the mesh is full).
    bool BuildMesh(Mesh2D& mesh, const glm::mat4& transform = glm::mat4(1.f)) const;
    /// The picture the quads show; null draws them plain white.
    std::shared_ptr<Texture> DrawTexture() const;

    // Drawing with the cameras.
    Node* DrawNode() const override { return GetNode(); }
    void SubmitWorld(DrawContext& context) override;

    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The length of a unit in the simulation's space: 1 in the world, pixels a unit in a canvas.
    virtual float UnitScale() const { return 1.f; }
    virtual bool DrawsInWorld() const { return true; }
    /// The mesh of the last submit, kept to reuse its memory.
    mutable Mesh2D mesh_;

private:
    struct EmitterPose {
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 shapeScale{1.f};     // reaches the emitter's shape
        glm::vec3 particleScale{1.f};  // reaches particle sizes and speeds
    };
    std::vector<ParticleSystem*> Family(bool withChildren);
    // What messages by name call: the whole family, as Play() and Stop() do.
    void PlayMessage() { Play(); }
    void StopMessage() { Stop(); }
    void PauseMessage() { Pause(); }
    void ClearMessage() { Clear(); }
    void PlayOne();
    void StopOne(bool clear);
    void Reseed();
    EmitterPose EmitterFrame() const;
    void Step(double dt);
    void RunEmitter(double dt, const EmitterPose& frame);
    void EmitSpan(double from, double to, double stepStart, double dt, const EmitterPose& frame);
    /// One particle born `preAge` seconds before the end of the step, the emitter having come
    /// `along` (0..1) of the way from where it was at the last step.
    void Spawn(const EmitterPose& frame, float cycle, double preAge, double along);
    float Pick(const MinMaxFloat& value, float cycle);
    void SampleShape(glm::vec3& point, glm::vec3& direction);
    glm::vec3 Gravity(const EmitterPose& frame) const;
    void Integrate(Particle& particle, float dt, glm::vec3 gravity, const EmitterPose& frame) const;
    const Sprite* FrameSprite(const Particle& particle) const;
    void ResolveSprites() const;

    std::vector<Particle> particles_;
    RandomSource random_;
    double time_ = 0;       // seconds into the cycle
    double delayLeft_ = 0;  // of the start delay
    double rateCarry_ = 0;  // fraction of a particle owed by the rate
    std::vector<int> burstsFired_;
    glm::vec3 lastEmitterPosition_{0.f};
    bool emitterPositionKnown_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool finishPending_ = false;  // the stop action is due once everything has died
    bool seeded_ = false;
    bool registered_ = false;

    // Sprites by name, looked up again only when the names change.
    mutable std::string resolvedSprite_;
    mutable std::vector<std::string> resolvedFrames_;
    mutable std::shared_ptr<const Sprite> sprite_;
    mutable std::vector<std::shared_ptr<const Sprite>> frames_;
    mutable bool spritesResolved_ = false;
};

}  // namespace engine
