// How a particle system emits and moves its particles.
#include <glm/gtc/constants.hpp>

#include <cmath>

#include "engine/fx/particle_system.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Times within this of a boundary count as on it, so sums of frame times land on round numbers.
constexpr double kTimeSlack = 1e-9;
// The mesh's 16-bit indices reach this many quads.
constexpr int kMostParticles = 16383;

// Turns counter-clockwise about z and leaves z alone: (0, 1, 0) by 90 degrees becomes (-1, 0, 0).
glm::vec3 Turn(glm::vec3 v, float degrees) {
    float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

// Without a node the default pose is returned. In Shape mode particleScale keeps its default, so
// the node's scale reaches the spawn area but not particle size or speed.
ParticleSystem::EmitterPose ParticleSystem::EmitterFrame() const {
    EmitterPose frame;
    Node* node = GetNode();
    if (!node) return frame;
    frame.position = node->Position();
    frame.rotation = node->Rotation();
    switch (scalingMode) {
        case ScalingMode::Hierarchy:
            frame.shapeScale = frame.particleScale = node->LossyScale();
            break;
        case ScalingMode::Local:
            frame.shapeScale = frame.particleScale = node->LocalScale();
            break;
        case ScalingMode::Shape:
            frame.shapeScale = node->LossyScale();
            break;
    }
    return frame;
}

float ParticleSystem::Pick(const MinMaxFloat& value, float cycle) {
    // Only a pick between two uses the generator, so adding a constant keeps a seed's pattern.
    return value.Evaluate(value.mode == MinMaxFloat::Mode::RandomBetween ? random_.Value() : 0.f, cycle);
}

// With a modifier and unit scale of 1, a node turned 90 degrees counter-clockwise feels (-9.81, 0,
// 0) in its own frame, which is straight down in the world.
glm::vec3 ParticleSystem::Gravity(const EmitterPose& frame) const {
    glm::vec3 gravity(0.f, -kGravity * gravityModifier * UnitScale(), 0.f);
    // A local simulation feels the world's gravity turned into the emitter's frame.
    if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(frame.rotation) * gravity;
    return gravity;
}

// Ages and removes particles first, moves the survivors, then emits. New particles come last
// because Spawn already moves them for their part of the step; emitting before the loop would move
// them twice.
void ParticleSystem::Step(double dt) {
    EmitterPose frame = EmitterFrame();
    glm::vec3 gravity = Gravity(frame);
    const float step = static_cast<float>(dt);
    for (Particle& particle : particles_) particle.age += step;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& particle : particles_) Integrate(particle, step, gravity, frame);
    if (emitting_) RunEmitter(dt, frame);
    // Recorded after emission, since Spawn needs the previous position to spread births along the
    // node's path. It is kept up to date while not emitting too, so a later start does not draw a
    // line from an old place.
    lastEmitterPosition_ = frame.position;
    emitterPositionKnown_ = true;
}

void ParticleSystem::Integrate(Particle& particle, float dt, glm::vec3 gravity,
                               const EmitterPose& frame) const {
    // Velocity changes before position: from rest, gravity -10 over 0.1 s gives velocity -1 and a
    // move of -0.1.
    particle.velocity += gravity * dt;
    glm::vec3 extra(0.f);
    const float age = particle.NormalizedAge();
    if (velocityOverLifetime) {
        const VelocityOverLifetime& v = *velocityOverLifetime;
        // The three axes share the particle's one random number, so their picks go together and
        // hold for its whole life. The extra velocity is added to the move but not stored, so it
        // does not build up.
        extra = {v.x.Evaluate(particle.random, age), v.y.Evaluate(particle.random, age),
                 v.z.Evaluate(particle.random, age)};
        // The particle moves in the simulation's space, so a velocity given in the other space is
        // turned into it first.
        if (v.space != simulationSpace)
            extra = v.space == SimulationSpace::Local ? frame.rotation * extra
                                                      : glm::inverse(frame.rotation) * extra;
    }
    particle.position += (particle.velocity + extra) * dt;
    if (rotationOverLifetime) particle.rotation += rotationOverLifetime->Evaluate(particle.random, age) * dt;
}

// Splits the step into spans that do not cross a cycle's end. With duration 1, time 0.9 and a step
// of 0.3, a looping system emits over 0.9 to 1, then 0 to 0.2. stepStart tracks where each span
// begins within the step.
void ParticleSystem::RunEmitter(double dt, const EmitterPose& frame) {
    double remaining = dt, stepStart = 0;
    // A delay ending mid-step leaves the rest for emission: 0.1 of delay in a step of 0.25 starts
    // emitting at 0.1 with 0.15 remaining.
    if (delayLeft_ > 0) {
        double used = std::min(delayLeft_, remaining);
        delayLeft_ -= used;
        remaining -= used;
        stepStart += used;
        if (delayLeft_ > kTimeSlack) return;
        delayLeft_ = 0;
    }
    // The floor makes a duration of 0 usable: each span still advances time, so the loop ends.
    const double cycleLength = std::max(0.001f, duration);
    while (remaining > kTimeSlack && emitting_) {
        // At the cycle's end (or past it, when the duration was shortened meanwhile).
        if (time_ >= cycleLength - kTimeSlack) {
            if (!looping) {
                emitting_ = false;
                break;
            }
            // A new cycle fires its bursts again, so their counters restart with the clock.
            time_ = 0;
            burstsFired_.assign(emission.bursts.size(), 0);
        }
        double from = time_;
        double to = std::min(from + remaining, cycleLength);
        // Snapping to the exact end avoids a leftover sliver of a span caused by rounding.
        if (cycleLength - to < kTimeSlack) to = cycleLength;
        EmitSpan(from, to, stepStart, dt, frame);
        stepStart += to - from;
        remaining -= to - from;
        time_ = to;
    }
    // A single cycle that has just run out ends now, not at the next frame.
    if (!looping && time_ >= cycleLength - kTimeSlack) emitting_ = false;
}

void ParticleSystem::EmitSpan(double from, double to, double stepStart, double dt, const EmitterPose& frame) {
    if (!emission.enabled) return;
    // Curves are read at the span's start, and the rate is picked once for the whole span.
    const float cycle = static_cast<float>(from / std::max(0.001f, duration));
    // The rate owes fractions of particles from span to span; each is born when its share is due.
    const double rate = std::max(0.f, Pick(emission.rateOverTime, cycle));
    const double owedBefore = rateCarry_;
    // At rate 10, a span of 0.25 owes 2.5: two particles are born, at 0.1 and 0.2, and 0.5 is
    // carried. The next span owes 3, with its first birth 0.05 in, so births stay 0.1 apart
    // whatever the frame rate.
    const double owed = owedBefore + rate * (to - from);
    // The small addition lets 2.9999999 count as 3. The carry may then fall just below zero, hence
    // the clamp on the next line.
    const int count = static_cast<int>(std::floor(owed + 1e-6));
    rateCarry_ = std::max(0.0, owed - count);
    for (int k = 1; k <= count; ++k) {
        double share = rate > 0 ? std::clamp((k - owedBefore) / (rate * (to - from)), 0.0, 1.0) : 1.0;
        // The birth time is measured from the start of the step. What is left of the step becomes
        // the particle's age, and the fraction passed places it on the emitter's path.
        double born = stepStart + share * (to - from);
        Spawn(frame, cycle, dt - born, born / dt);
    }
    // Settings changed since Play (a component set up in code) get fresh burst counters.
    if (burstsFired_.size() != emission.bursts.size()) burstsFired_.resize(emission.bursts.size(), 0);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        const int cycles = std::max(1, burst.cycles);
        // The counter gives the next repeat's time, so a long span can fire several: time 0.2 and
        // interval 0.5 fire at 0.2 and 0.7.
        while (burstsFired_[i] < cycles) {
            double at = burst.time + burstsFired_[i] * std::max(0.f, burst.interval);
            // A burst on the span's end waits for the next span, so it is not fired twice. One due
            // at or after the cycle's end does not fire in that cycle.
            if (at >= to - kTimeSlack) break;
            // A burst whose time has already passed, such as one added mid-cycle, fires at the
            // span's start.
            double born = stepStart + std::max(0.0, at - from);
            for (int n = 0; n < burst.count; ++n) Spawn(frame, cycle, dt - born, born / dt);
            ++burstsFired_[i];
        }
    }
}

// Works whether or not the emitter is running. The particles are born now, at the node's current
// pose with no age, and still count against the limit in Spawn.
void ParticleSystem::Emit(int count) {
    if (!GetNode() || count <= 0) return;
    if (!seeded_) Reseed();
    EmitterPose frame = EmitterFrame();
    for (int i = 0; i < count; ++i)
        Spawn(frame, static_cast<float>(time_ / std::max(0.001f, duration)), 0, 1);
}

// Gives a start point and direction in the node's frame, before its scale and rotation. A disabled
// shape gives the centre and +y without using the generator.
void ParticleSystem::SampleShape(glm::vec3& point, glm::vec3& direction) {
    point = glm::vec3(0.f);
    direction = glm::vec3(0.f, 1.f, 0.f);
    auto randomDirection = [this] {
        float a = random_.Range(0.f, glm::two_pi<float>());
        return glm::vec3(std::cos(a), std::sin(a), 0.f);
    };
    if (shape.enabled) {
        const float thickness = std::clamp(shape.radiusThickness, 0.f, 1.f);
        switch (shape.shape) {
            case EmitterShape::Point:
                direction = randomDirection();
                break;
            case EmitterShape::Circle: {
                float a = glm::radians(random_.Range(0.f, std::clamp(shape.arc, 0.f, 360.f)));
                // Thickness 0.5 gives an inner radius of half. Area grows with the square of the
                // radius, so the root keeps particles from crowding the centre: a random value of
                // 0.5 gives about 0.79 of the radius.
                float inner = 1 - thickness;
                // Uniform over the ring between the inner and the outer radius.
                float r = shape.radius * std::sqrt(inner * inner + random_.Value() * (1 - inner * inner));
                direction = {std::cos(a), std::sin(a), 0.f};
                point = direction * r;
                break;
            }
            case EmitterShape::Cone: {
                // The signed distance from the centre, with the rim at -1 and 1; thickness 0.2
                // picks 0.8 to 1 on either side.
                float across = random_.Range(1 - thickness, 1.f) * (random_.Value() < 0.5f ? -1.f : 1.f);
                // Particles lean outward in proportion to their distance: halfway out with angle
                // 25 leans 12.5 degrees. With no radius they share one point, so the lean is
                // picked across the whole angle instead.
                float lean =
                    shape.radius > 0 ? across * shape.angle : random_.Range(-shape.angle, shape.angle);
                point = {across * shape.radius, 0.f, 0.f};
                // Turn goes counter-clockwise, so the lean is negated to tilt particles on the +x
                // side towards +x.
                direction = Turn({0.f, 1.f, 0.f}, -lean);
                break;
            }
            case EmitterShape::Box:
                point = (glm::vec3(random_.Value(), random_.Value(), random_.Value()) - 0.5f) * shape.boxSize;
                break;
            case EmitterShape::Edge:
                point = {random_.Range(-1.f, 1.f) * shape.radius, 0.f, 0.f};
                break;
        }
        if (shape.randomizeDirection > 0) {
            glm::vec3 mixed =
                glm::mix(direction, randomDirection(), std::clamp(shape.randomizeDirection, 0.f, 1.f));
            // Opposite directions can cancel out when mixed, and a vector of almost no length
            // cannot be normalized, so a random direction stands in.
            direction = glm::length(mixed) > 1e-6f ? glm::normalize(mixed) : randomDirection();
        }
        // The point is turned before the offset is added, so the shape turns about its own centre
        // and its rotation does not swing the offset.
        point = Turn(point, shape.rotation) + shape.position;
        direction = Turn(direction, shape.rotation);
    }
}

void ParticleSystem::Spawn(const EmitterPose& frame, float cycle, double preAge, double along) {
    // At the limit this returns before drawing random numbers, so a refused particle does not
    // advance the generator. The draws below run in a fixed order; reordering them changes the
    // pattern a seed gives.
    if (static_cast<int>(particles_.size()) >= std::min(maxParticles, kMostParticles)) return;
    Particle particle;
    glm::vec3 point, direction;
    SampleShape(point, direction);
    point *= frame.shapeScale;
    glm::vec3 velocity = direction * Pick(startSpeed, cycle) * frame.particleScale;
    if (simulationSpace == SimulationSpace::World) {
        glm::vec3 origin = frame.position;
        // A node that moved from x = 0 to 10 in the step gives a birth a quarter of the way
        // through at x = 2.5, so a fast emitter leaves no clumps. Until a previous position is
        // known, the current one is used.
        if (emitterPositionKnown_)
            origin = glm::mix(lastEmitterPosition_, frame.position, float(std::clamp(along, 0.0, 1.0)));
        particle.position = origin + frame.rotation * point;
        particle.velocity = frame.rotation * velocity;
    } else {
        particle.position = point;
        particle.velocity = velocity;
    }
    // Keeps the lifetime above zero, so a zero or negative setting gives a very brief particle.
    particle.lifetime = std::max(1e-4f, Pick(startLifetime, cycle));
    particle.startSize = Pick(startSize, cycle);
    particle.rotation = Pick(startRotation, cycle);
    particle.startColour =
        startColour.Evaluate(startColour.mode == MinMaxColour::Mode::Constant ? 0.f : random_.Value());
    particle.random = random_.Value();
    if (textureSheet && textureSheet->randomStartFrame && !textureSheet->frames.empty())
        particle.startFrame = random_.Range(0, static_cast<int>(textureSheet->frames.size()));
    if (preAge > 0) {
        // Born partway through the step: it has already lived and moved for the rest of it.
        if (preAge >= particle.lifetime) return;
        particle.age = static_cast<float>(preAge);
        // Catches up in a single move, with the same forces as the particles already alive.
        Integrate(particle, particle.age, Gravity(frame), frame);
    }
    particles_.push_back(particle);
}

}  // namespace engine
