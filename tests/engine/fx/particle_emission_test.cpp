// How many particles a system holds over time: rate, bursts, cycles, delays, caps and lifetimes.
#include <cmath>

#include "engine/fx/fx_system.h"
#include "fx_fixture.h"

namespace engine::test {
namespace {

class ParticleEmissionTest : public FxTest {};

TEST_F(ParticleEmissionTest, CountsFollowRateBurstsCyclesAndLimits) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        float duration;
        float delay;
        int maxParticles;
        int frames;  // of 0.1 s
        size_t expected;
    };
    const std::vector<Case> cases = {
        // 10 a second for 2.5 s.
        {"rate", 10, {}, true, 1, 0, 1000, 25, 25},
        // 5 at once, then 3 at 0.45 s: the repeats at 0.55 and 0.65 s are still to come at 0.5 s.
        {"bursts", 0, {{0, 5, 1, 0.01f}, {0.45f, 3, 3, 0.1f}}, false, 1, 0, 1000, 5, 8},
        {"burst repeats", 0, {{0, 5, 1, 0.01f}, {0.45f, 3, 3, 0.1f}}, false, 1, 0, 1000, 10, 14},
        // Four repeats 0.02 s apart all fall within the frame from 0.1 to 0.2 s.
        {"repeats in one frame", 0, {{0.1f, 2, 4, 0.02f}}, false, 1, 0, 1000, 3, 8},
        // A looping burst at 0.25 s of each 1 s cycle: at 0.25, 1.25 and 2.25 s.
        {"burst every cycle", 0, {{0.25f, 4, 1, 0.01f}}, true, 1, 0, 1000, 25, 12},
        // A single cycle of 0.5 s emits 5 and no more.
        {"one cycle", 10, {}, false, 0.5f, 0, 1000, 20, 5},
        // The delay holds emission back for 0.3 of the first 1 s.
        {"start delay", 10, {}, true, 5, 0.3f, 1000, 10, 7},
        {"cap", 10, {}, true, 5, 0, 7, 20, 7},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem([&](ParticleSystem& s) {
            s.emission.rateOverTime = c.rate;
            s.emission.bursts = c.bursts;
            s.looping = c.looping;
            s.duration = c.duration;
            s.startDelay = c.delay;
            s.maxParticles = c.maxParticles;
        });
        system->Play();
        Run(0.1, c.frames);
        EXPECT_EQ(system->ParticleCount(), c.expected) << c.name;
        Destroy(system->GetNode());
        Run(0.1);
    }
}

TEST_F(ParticleEmissionTest, RateDoesNotDependOnFrameLength) {
    struct Case {
        double dt;
        int frames;
    };
    for (auto [dt, frames] : {Case{0.1, 10}, {1.0 / 60, 60}, {0.25, 4}, {1.0 / 30, 30}, {0.3, 3}}) {
        ParticleSystem* system = MakeSystem([](ParticleSystem& s) { s.emission.rateOverTime = 30.f; });
        system->Play();
        Run(dt, frames);
        const double seconds = dt * frames;
        EXPECT_EQ(system->ParticleCount(), size_t(std::floor(30 * seconds + 1e-6))) << dt;
        // Each is as old as if born at its own moment, k / 30 s, whatever frame it fell in.
        std::vector<float> ages;
        for (const Particle& p : system->Particles()) ages.push_back(p.age);
        std::sort(ages.begin(), ages.end());
        for (size_t k = 0; k < ages.size(); ++k) EXPECT_NEAR(ages[k], k / 30.f, 1e-4f) << dt << " #" << k;
        Destroy(system->GetNode());
        Run(dt);
    }
}

TEST_F(ParticleEmissionTest, LifetimesEndParticles) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.emission.rateOverTime = 10.f;
        s.startLifetime = 0.35f;
    });
    system->Play();
    // One born each 0.1 s frame, each seen at the end of at most ceil(0.35 / 0.1) = 4 frames.
    std::vector<size_t> counts;
    for (int i = 0; i < 8; ++i) {
        Run(0.1);
        counts.push_back(system->ParticleCount());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4, 4, 4, 4, 4}));
    for (const Particle& particle : system->Particles()) EXPECT_LT(particle.age, 0.35f);
    system->Stop();
    Run(0.1, 4);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleEmissionTest, PrewarmStartsAsIfACycleHadRun) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.emission.rateOverTime = 10.f;
        s.duration = 1;
        s.prewarm = true;
        s.startLifetime = 0.55f;
    });
    system->Play();
    // Only those born in the last 0.55 s of the warm-up cycle are still alive.
    EXPECT_EQ(system->ParticleCount(), 6u);
    for (const Particle& particle : system->Particles()) EXPECT_LT(particle.age, 0.55f);
}

TEST_F(ParticleEmissionTest, PlayOnAwakeRestartsAPooledEffect) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.playOnAwake = true;
        s.looping = false;
        s.duration = 0.2f;
        s.emission.bursts = {{0, 6, 1, 0.01f}};
    });
    Run(0.1, 5);
    EXPECT_EQ(system->ParticleCount(), 6u);
    EXPECT_FALSE(system->IsEmitting());
    Node* node = system->GetNode();
    node->SetActive(false);
    node->SetActive(true);
    // Taken again: the old particles are gone and the burst comes once more.
    EXPECT_EQ(system->ParticleCount(), 0u);
    Run(0.1);
    EXPECT_EQ(system->ParticleCount(), 6u);
}

TEST_F(ParticleEmissionTest, UnscaledSystemsRunWhileTheGameIsPaused) {
    ParticleSystem* scaled = MakeSystem([](ParticleSystem& s) { s.emission.rateOverTime = 10.f; });
    ParticleSystem* unscaled = MakeSystem([](ParticleSystem& s) {
        s.emission.rateOverTime = 10.f;
        s.useUnscaledTime = true;
    });
    scaled->Play();
    unscaled->Play();
    engine->SetTimeScale(0);
    Run(0.1, 5);
    EXPECT_EQ(scaled->ParticleCount(), 0u);
    EXPECT_EQ(unscaled->ParticleCount(), 5u);
}

TEST_F(ParticleEmissionTest, ASeedRepeatsItsPatternAndSeedsDiffer) {
    auto positions = [this](uint32_t seed) {
        ParticleSystem* system = MakeSystem([seed](ParticleSystem& s) {
            s.randomSeed = seed;
            s.startSpeed = MinMaxFloat::Between(1, 5);
            s.shape.shape = EmitterShape::Circle;
            s.emission.bursts = {{0, 8, 1, 0.01f}};
        });
        std::vector<std::vector<float>> runs;
        for (int play = 0; play < 2; ++play) {
            system->Stop(true);
            system->Play();
            Run(0.1, 3);
            std::vector<float> xs;
            for (const Particle& p : system->Particles())
                xs.push_back(p.position.x), xs.push_back(p.position.y);
            runs.push_back(xs);
        }
        Destroy(system->GetNode());
        return runs;
    };
    auto a = positions(42), b = positions(42), c = positions(43);
    ASSERT_EQ(a[0].size(), 16u);
    EXPECT_EQ(a[0], a[1]) << "a second Play repeats the pattern";
    EXPECT_EQ(a[0], b[0]) << "another system with the seed makes the same";
    EXPECT_NE(a[0], c[0]);
}

TEST_F(ParticleEmissionTest, ChildrenPlayAndStopWithTheirParent) {
    ParticleSystem* parent = MakeSystem([](ParticleSystem& s) {
        s.emission.rateOverTime = 10.f;
        s.startLifetime = 0.25f;
        s.stopAction = StopAction::Callback;
    });
    ParticleSystem* child = MakeSystem(
        [](ParticleSystem& s) {
            s.emission.rateOverTime = 10.f;
            s.startLifetime = 0.65f;
        },
        parent->GetNode(), "child");
    int stopped = 0;
    parent->onStopped.AddListener([&] { ++stopped; });
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Run(0.1, 10);
    parent->Stop();
    EXPECT_FALSE(child->IsEmitting());
    // The parent's own particles are gone after 3 frames, the child's after 7: the parent's stop
    // waits for its whole family.
    Run(0.1, 3);
    EXPECT_EQ(parent->ParticleCount(), 0u);
    EXPECT_GT(child->ParticleCount(), 0u);
    EXPECT_EQ(stopped, 0);
    Run(0.1, 4);
    EXPECT_EQ(child->ParticleCount(), 0u);
    EXPECT_EQ(stopped, 1);
    child->Play(false);
    EXPECT_FALSE(parent->IsPlaying()) << "without children a call stays on its own system";
}

TEST_F(ParticleEmissionTest, EffectsEndWithTheEngineAndTheNextStartsClean) {
    MakeSystem([](ParticleSystem& s) { s.emission.rateOverTime = 10.f; })->Play();
    Run(0.1, 2);
    ASSERT_NE(FxSystem::Current(), nullptr);
    EngineServices services = engine->Services();
    engine.reset();
    EXPECT_EQ(FxSystem::Current(), nullptr);
    engine = std::make_unique<Engine>(services);
    EXPECT_EQ(FxSystem::Current(), nullptr) << "nothing is left over for the new engine";
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) { s.emission.rateOverTime = 10.f; });
    system->Play();
    Run(0.1, 3);
    EXPECT_EQ(system->ParticleCount(), 3u);
    ASSERT_NE(FxSystem::Current(), nullptr);
    EXPECT_EQ(FxSystem::Current()->ParticleSystemCount(), 1u);
}

}  // namespace
}  // namespace engine::test
