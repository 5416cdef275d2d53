#pragma once
// The settings of a particle system grouped as in data: emission, the emitter's shape, what
// changes over a particle's life, and how it is drawn.
#include <glm/vec3.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/fx/min_max.h"
#include "engine/scene/named_enum_codec.h"
#include "engine/scene/type_info.h"

namespace engine {

/// Local: particles move with the emitter's node. World: once born they stay where they are put.
enum class SimulationSpace { Local, World };
/// Which scale reaches the particles. Hierarchy: the node's scale in the world; Local: the node's
/// own scale only; Shape: the emitter's shape scales but particles keep their authored size.
enum class ScalingMode { Hierarchy, Local, Shape };
/// What happens once a played system has stopped and its last particle (and its children's) died.
enum class StopAction { None, Disable, Destroy, Callback };
/// Shapes lie in the node's x-y plane. Cone, box and edge emit towards the node's +y; point and
/// circle in every direction of the plane, outward from the centre.
enum class EmitterShape { Point, Circle, Cone, Box, Edge };

TJ_NAMED_ENUM_CODEC(SimulationSpace, "local", "world");
TJ_NAMED_ENUM_CODEC(ScalingMode, "hierarchy", "local", "shape");
TJ_NAMED_ENUM_CODEC(StopAction, "none", "disable", "destroy", "callback");
TJ_NAMED_ENUM_CODEC(EmitterShape, "point", "circle", "cone", "box", "edge");

/// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;

    static void Describe(TypeInfo<ParticleBurst>& type) {
        type.Field("time", &ParticleBurst::time)
            .Field("count", &ParticleBurst::count)
            .Field("cycles", &ParticleBurst::cycles)
            .Field("interval", &ParticleBurst::interval);
    }
};

struct EmissionModule {
    bool enabled = true;
    /// Particles a second; a curve is read over the emitter's cycle.
    MinMaxFloat rateOverTime{10.f};
    std::vector<ParticleBurst> bursts;

    static void Describe(TypeInfo<EmissionModule>& type) {
        type.Field("enabled", &EmissionModule::enabled)
            .Field("rateOverTime", &EmissionModule::rateOverTime)
            .Field("bursts", &EmissionModule::bursts);
    }
};

struct ShapeModule {
    bool enabled = true;
    EmitterShape shape = EmitterShape::Cone;
    /// Circle and cone: the radius; edge: half its length.
    float radius = 1;
    /// How deep into a circle or cone particles start: 0 on the rim only, 1 anywhere inside.
    float radiusThickness = 1;
    /// Cone: how far from +y the rim's particles lean, in degrees.
    float angle = 25;
    /// Circle: the part of the circle used, in degrees from +x counter-clockwise.
    float arc = 360;
    glm::vec3 boxSize{1.f};
    /// Moves and turns the shape within the node (degrees about z).
    glm::vec3 position{0.f};
    float rotation = 0;
    /// 0 keeps the shape's direction; 1 sends each particle in a random direction of the plane.
    float randomizeDirection = 0;

    static void Describe(TypeInfo<ShapeModule>& type) {
        type.Field("enabled", &ShapeModule::enabled)
            .Field("shape", &ShapeModule::shape)
            .Field("radius", &ShapeModule::radius)
            .Field("radiusThickness", &ShapeModule::radiusThickness)
            .Field("angle", &ShapeModule::angle)
            .Field("arc", &ShapeModule::arc)
            .Field("boxSize", &ShapeModule::boxSize)
            .Field("position", &ShapeModule::position)
            .Field("rotation", &ShapeModule::rotation)
            .Field("randomizeDirection", &ShapeModule::randomizeDirection);
    }
};

/// Added to each particle's own velocity; each axis may be a constant, a pick between two (fixed
/// per particle) or a curve over the particle's life.
struct VelocityOverLifetime {
    MinMaxFloat x, y, z;
    SimulationSpace space = SimulationSpace::Local;

    static void Describe(TypeInfo<VelocityOverLifetime>& type) {
        type.Field("x", &VelocityOverLifetime::x)
            .Field("y", &VelocityOverLifetime::y)
            .Field("z", &VelocityOverLifetime::z)
            .Field("space", &VelocityOverLifetime::space);
    }
};

/// Frames of an atlas ("fx/smoke_0", "fx/smoke_1", ...) shown over each particle's life.
struct TextureSheetAnimation {
    std::vector<std::string> frames;
    /// How many times the frames run through in one life.
    float cycles = 1;
    /// Each particle starts at a random frame instead of the first.
    bool randomStartFrame = false;

    static void Describe(TypeInfo<TextureSheetAnimation>& type) {
        type.Field("frames", &TextureSheetAnimation::frames)
            .Field("cycles", &TextureSheetAnimation::cycles)
            .Field("randomStartFrame", &TextureSheetAnimation::randomStartFrame);
    }
};

/// How a particle system or a trail is drawn.
struct EffectRendering {
    /// "atlas/frame"; empty draws plain quads in the particles' colour.
    std::string sprite;
    /// A material of the renderer's library by name; empty uses the shared sprite material.
    std::string material;
    int sortingLayer = 0;
    int sortingOrder = 0;

    static void Describe(TypeInfo<EffectRendering>& type) {
        type.Field("sprite", &EffectRendering::sprite)
            .Field("material", &EffectRendering::material)
            .Field("sortingLayer", &EffectRendering::sortingLayer)
            .Field("sortingOrder", &EffectRendering::sortingOrder);
    }
};

/// One live particle, in the system's simulation space.
struct Particle {
    glm::vec3 position{0.f};
    glm::vec3 velocity{0.f};
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    /// Degrees, counter-clockwise.
    float rotation = 0;
    glm::vec4 startColour{1.f};
    /// Fixed at birth: picks this particle's values of the over-lifetime settings.
    float random = 0;
    int startFrame = 0;

    float NormalizedAge() const { return lifetime > 0 ? std::min(age / lifetime, 1.f) : 1.f; }
};

}  // namespace engine
