// What a particle system does with its particles: stopping and its actions, simulation spaces,
// the over-lifetime settings as drawn, and loading from data.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene_loader.h"
#include "fx_fixture.h"

namespace engine::test {
namespace {

// The tests that call MakeSystem start from its quiet defaults (speed 0, a 100 s life, rate 0, no
// play on awake), so motion, death or emission seen in one comes from the settings or calls it
// makes itself. Time passes only through Run, in frames of a stated length.
class ParticleSystemTest : public FxTest {
protected:
    /// The centre of each particle's quad, as the system draws it.
    static std::vector<glm::vec3> Centres(const ParticleSystem& system) {
        Mesh2D mesh;
        system.BuildMesh(mesh);
        std::vector<glm::vec3> centres;
        // Four vertices make a quad, and corners i and i + 2 lie opposite each other, so their
        // average is the centre even when the quad is turned. Writing the bound as i + 3 < size
        // keeps an empty mesh out of the loop; size() - 3 would wrap round on an unsigned zero.
        for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4)
            centres.push_back((mesh.vertices[i].position + mesh.vertices[i + 2].position) * 0.5f);
        return centres;
    }
};

TEST_F(ParticleSystemTest, StopCallbackFiresOnceWhenTheLastParticleDies) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.looping = false;
        // The cycle ends at 0.5 s, well before the particles do, so the callback can be seen to
        // wait for the last death and not for the end of emission.
        s.duration = 0.5f;
        // Set midway between the ninth frame (0.9 s) and the tenth (1.0 s), so rounding in the
        // summed frame times cannot move the death to another frame.
        s.startLifetime = 0.95f;
        s.emission.bursts = {{0, 3, 1, 0.01f}};
        s.stopAction = StopAction::Callback;
    });
    int stopped = 0;
    system->onStopped.AddListener([&] { ++stopped; });
    system->Play();
    // Born in the first frame, they are 0.9 s old after nine frames and gone at the tenth.
    Run(0.1, 9);
    EXPECT_EQ(system->ParticleCount(), 3u);
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(system->IsPlaying()) << "a finished cycle still plays while its particles live";
    Run(0.1);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsAlive());
    // More idle frames, to catch a callback that fires again once the system is over.
    Run(0.1, 10);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, AStoppedLoopingSystemEmitsNoMore) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.emission.rateOverTime = 20.f;
        // A particle is born every 0.05 s and lives 0.25 s, so a handful are alive at Stop. Three
        // frames later the youngest would be at least 0.3 s old, which is why the count must be
        // zero by then.
        s.startLifetime = 0.25f;
        s.stopAction = StopAction::Callback;
    });
    int stopped = 0;
    system->onStopped.AddListener([&] { ++stopped; });
    system->Play();
    Run(0.1, 10);
    system->Stop();
    // Unlike a cycle that runs out, an explicit Stop ends IsPlaying at once; IsAlive stays true
    // while particles remain.
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    size_t before = system->ParticleCount();
    Run(0.1);
    EXPECT_LT(system->ParticleCount(), before);
    Run(0.1, 2);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_EQ(stopped, 1);
    Run(0.1, 10);
    EXPECT_EQ(system->ParticleCount(), 0u);

    // Played again and stopped with clearing: everything goes at once, the callback next frame.
    system->Play();
    Run(0.1, 3);
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0u);
    Run(0.1);
    EXPECT_EQ(stopped, 2);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheNode) {
    struct Case {
        StopAction action;
        bool alive, active;
    };
    for (auto [action, alive, active] : {Case{StopAction::None, true, true},
                                         {StopAction::Disable, true, false},
                                         {StopAction::Destroy, false, false}}) {
        ParticleSystem* system = MakeSystem([action](ParticleSystem& s) {
            s.looping = false;
            s.duration = 0.1f;
            // The burst comes in the first frame, so the pair is 0.1 s old after it and past 0.15
            // s after the second. The third frame leaves time for the action to take effect.
            s.startLifetime = 0.15f;
            s.emission.bursts = {{0, 2, 1, 0.01f}};
            s.stopAction = action;
        });
        // The Ref tests false once its node has been destroyed, which a raw pointer could not
        // tell.
        Ref<Node> node(system->GetNode());
        system->Play();
        Run(0.1, 3);
        EXPECT_EQ(bool(node), alive) << int(action);
        // The guard means the active value in the Destroy row is not looked at, as there is no
        // node left to ask.
        if (node) EXPECT_EQ(node->ActiveSelf(), active) << int(action);
        if (node) Destroy(node.Get());
        Run(0.1);
    }
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereBornAndLocalOnesFollowTheEmitter) {
    struct Case {
        SimulationSpace space;
        float expectedX;
    };
    // The first element names Case so that the list's type can be deduced; the bare braces after
    // it then convert to the same type.
    for (auto [space, expectedX] : {Case{SimulationSpace::World, 1.f}, {SimulationSpace::Local, 4.f}}) {
        ParticleSystem* system = MakeSystem([space](ParticleSystem& s) {
            s.simulationSpace = space;
            // With no shape and no speed the particle is born on the emitter and does not drift,
            // so its x is the node's x at birth (1) or now (4).
            s.shape.enabled = false;
        });
        Node* node = system->GetNode();
        node->SetPosition({1.f, 0.f, 0.f});
        // Emit needs no Play. It has to come between the two moves, since the birth position is
        // what tells the spaces apart.
        system->Emit(1);
        node->SetPosition({4.f, 0.f, 0.f});
        Run(0.1);
        ASSERT_EQ(Centres(*system).size(), 1u);
        EXPECT_NEAR(Centres(*system)[0].x, expectedX, 1e-4f) << int(space);
        Destroy(node);
        Run(0.1);
    }
}

TEST_F(ParticleSystemTest, AMovingWorldEmitterSpreadsItsParticlesAlongItsPath) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.simulationSpace = SimulationSpace::World;
        s.shape.enabled = false;
        s.emission.rateOverTime = 100.f;
    });
    system->Play();
    Run(0.1);
    // The frame before this ran with the node at rest, giving the path a starting point at x = 0.
    // Clearing drops the particles born there but leaves the system playing, so the next 0.1 s at
    // 100 a second yields exactly ten.
    system->Clear();
    // The node jumps 1 unit between frames: the ten born meanwhile lie along that unit, not in one spot.
    system->GetNode()->SetPosition({1.f, 0.f, 0.f});
    Run(0.1);
    std::vector<float> xs;
    for (const Particle& p : system->Particles()) xs.push_back(p.position.x);
    ASSERT_EQ(xs.size(), 10u);
    std::sort(xs.begin(), xs.end());
    EXPECT_GE(xs.front(), 0.f);
    EXPECT_LE(xs.back(), 1.f + 1e-5f);
    // Ten births evenly spaced over 1 unit are 0.1 apart, so first to last spans about 0.9; 0.8
    // leaves room for rounding.
    EXPECT_GT(xs.back() - xs.front(), 0.8f);
}

TEST_F(ParticleSystemTest, LocalParticlesTurnWithTheEmitterAndFeelGravityDownward) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.shape.shape = EmitterShape::Edge;
        // A zero radius shrinks the edge to a point while keeping its fixed +y direction, so the
        // expected position has no random part.
        s.shape.radius = 0;
        s.startSpeed = 1.f;
        s.gravityModifier = 1;
    });
    Node* node = system->GetNode();
    system->Emit(1);  // along the node's +y
    node->SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1)));
    Run(0.1);
    // The node's +y now points along world -x; gravity still pulls to world -y.
    glm::vec3 c = Centres(*system)[0];
    EXPECT_NEAR(c.x, -0.1f, 1e-4f);
    // The velocity is updated before the position: 0.1 s of gravity gives -0.981, and moving at
    // that for 0.1 s gives -0.0981. Exact integration would give half as much, so this value
    // depends on the order of the step and on the frame length.
    EXPECT_NEAR(c.y, -9.81f * 0.1f * 0.1f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        const char* name;
        EmitterShape shape;
        std::function<void(const Particle&)> check;
    };
    const std::vector<Case> cases = {
        {"point", EmitterShape::Point,
         [](const Particle& p) {
             EXPECT_NEAR(glm::length(p.position), 0.f, 1e-5f);
             EXPECT_NEAR(glm::length(p.velocity), 1.f, 1e-4f);
         }},
        {"circle rim", EmitterShape::Circle,
         [](const Particle& p) {
             EXPECT_NEAR(glm::length(p.position), 2.f, 1e-4f);
             // With both lengths at 1, the dot product reaches 1 only when the velocity points
             // straight out from the centre.
             EXPECT_NEAR(glm::dot(glm::normalize(p.position), p.velocity), 1.f, 1e-4f) << "outward";
         }},
        {"cone", EmitterShape::Cone,
         [](const Particle& p) {
             EXPECT_LE(std::abs(p.position.x), 2.f + 1e-5f);
             EXPECT_FLOAT_EQ(p.position.y, 0.f);
             // Leaning away from the middle by up to the angle, in proportion to the offset.
             float lean = glm::degrees(std::atan2(p.velocity.x, p.velocity.y));
             // The atan2 arguments are swapped to measure from +y, not +x. At x = 1 with radius 2
             // and angle 30, the lean is 15 degrees.
             EXPECT_NEAR(lean, 30.f * p.position.x / 2.f, 1e-2f);
         }},
        {"box", EmitterShape::Box,
         [](const Particle& p) {
             // boxSize holds full widths, so {2, 4} reaches 1 and 2 either side of the centre.
             EXPECT_LE(std::abs(p.position.x), 1.f + 1e-5f);
             EXPECT_LE(std::abs(p.position.y), 2.f + 1e-5f);
             EXPECT_NEAR(p.velocity.y, 1.f, 1e-5f);
         }},
        {"edge", EmitterShape::Edge,
         [](const Particle& p) {
             EXPECT_LE(std::abs(p.position.x), 2.f + 1e-5f);
             EXPECT_FLOAT_EQ(p.position.y, 0.f);
             EXPECT_NEAR(p.velocity.y, 1.f, 1e-5f);
         }},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem([&](ParticleSystem& s) {
            s.startSpeed = 1.f;
            s.shape.shape = c.shape;
            s.shape.radius = 2;
            // Zero thickness confines the circle to its rim, which is why its check expects a
            // distance of exactly the radius.
            s.shape.radiusThickness = 0;
            s.shape.angle = 30;
            s.shape.boxSize = {2, 4, 0};
        });
        // No frame is run afterwards, so the checks see positions and velocities as they were at
        // birth.
        system->Emit(40);
        float spread = 0;
        for (const Particle& p : system->Particles()) {
            SCOPED_TRACE(c.name);
            c.check(p);
            // Adding velocity to position catches variety in either: point particles share a
            // position and differ in direction, while box and edge ones share a direction and
            // differ in position.
            spread =
                std::max(spread, glm::distance(p.position + p.velocity, system->Particles()[0].position +
                                                                            system->Particles()[0].velocity));
        }
        EXPECT_GT(spread, 0.5f) << c.name << ": particles are not all alike";
        Destroy(system->GetNode());
        Run(0.1);
    }
}

TEST_F(ParticleSystemTest, OverLifetimeSettingsShowAtMidLife) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.shape.enabled = false;
        s.startLifetime = 1.f;
        s.startSize = 2.f;
        s.startColour = MinMaxColour(glm::vec4(1.f, 1.f, 1.f, 0.8f));
        s.colourOverLifetime = ColourGradient({{0, {1, 0, 0}}, {1, {0, 0, 1}}}, {{0, 1}, {1, 0}});
        // Falls from 1 at birth to 0.5 at death, so it is 0.75 at half life.
        s.sizeOverLifetime = Curve::Linear(0, 1, 1, 0.5f);
        // Degrees per second: half a second of it makes the 45 degree turn.
        s.rotationOverLifetime = MinMaxFloat(90.f);
    });
    system->Emit(1);
    Run(0.25, 2);
    Mesh2D mesh;
    ASSERT_TRUE(system->BuildMesh(mesh));
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Halfway: halfway from red to blue, half the alpha times the start's, size 2 x 0.75 turned 45 degrees.
    glm::vec4 colour = mesh.vertices[0].colour;
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.4f, 1e-4f);
    float side = glm::distance(mesh.vertices[0].position, mesh.vertices[1].position);
    EXPECT_NEAR(side, 1.5f, 1e-4f);
    glm::vec3 edge = mesh.vertices[1].position - mesh.vertices[0].position;
    // The edge from vertex 0 to vertex 1 points straight up on an unturned quad, hence the 90
    // added to the rotation.
    EXPECT_NEAR(glm::degrees(std::atan2(edge.y, edge.x)), 90.f + 45.f, 1e-2f);
    EXPECT_EQ(mesh.indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(ParticleSystemTest, TextureSheetFramesRunOverEachLife) {
    // Frames "fx/0" to "fx/3": a quarter of the picture each, twice as tall as wide.
    resources->RegisterLoader<Sprite>([](Resources&, std::string_view path, std::string*) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(path);
        // The last character of the path picks the quarter: "fx/2" starts at u = 0.5. Each frame's
        // u is thus distinct, and the test can tell from it which frame is shown.
        sprite->uv = {0.25f * float(path.back() - '0'), 0.f, 0.25f, 1.f};
        sprite->size = {10.f, 20.f};
        return sprite;
    });
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.shape.enabled = false;
        s.startLifetime = 1.f;
        s.textureSheet = TextureSheetAnimation{{"fx/0", "fx/1", "fx/2", "fx/3"}, 2, false};
    });
    system->Emit(1);
    // Two cycles a life: each frame shows for an eighth of it, then the frames begin again.
    int done = 0;
    // Five is left out because 0.5 s falls exactly on a change of frame, where rounding could give
    // either side.
    for (int frames : {1, 2, 3, 4, 6, 7}) {
        // Age builds up across the loop, so only the frames since the last check are run.
        Run(0.1, frames - done);
        done = frames;
        // Two cycles of four frames make eight steps a life. After 6 frames, 0.6 x 8 = 4.8 gives
        // step 4, which wraps to frame 0; after 7, step 5 is frame 1 at u = 0.25.
        const float u = 0.25f * float(int(frames * 0.1f * 8) % 4);
        Mesh2D mesh;
        ASSERT_TRUE(system->BuildMesh(mesh));
        EXPECT_NEAR(mesh.vertices[0].uv.x, u, 1e-5f) << frames;
        EXPECT_NEAR(glm::distance(mesh.vertices[0].position, mesh.vertices[1].position), 2.f, 1e-4f)
            << "the quad keeps the frame's shape";
    }
}

TEST_F(ParticleSystemTest, LoadsFromDataAndReportsBadValuesWithTheirPlace) {
    assets["templates/fx/sparks"] = R"({"name": "sparks", "ParticleSystem": {
        "duration": 0.5, "looping": false, "startLifetime": [0.4, 0.8], "startColour": ["#FF0000", "#0000FF"],
        "simulationSpace": "world", "scalingMode": "hierarchy", "stopAction": "callback",
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]},
        "shape": {"shape": "circle", "radius": 0.2},
        "colourOverLifetime": {"colours": [[0, "#FFFFFF"]], "alphas": [[0, 1], [1, 0]]},
        "sizeOverLifetime": {"keys": [[0, 1], [1, 0]]},
        "textureSheet": {"frames": ["fx/a", "fx/b"], "cycles": 2},
        "renderer": {"sprite": "fx/spark", "material": "additive", "sortingOrder": 3}}})";
    Node* node = Instantiate("fx/sparks");
    ASSERT_NE(node, nullptr);
    auto* system = node->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->simulationSpace, SimulationSpace::World);
    EXPECT_EQ(system->scalingMode, ScalingMode::Hierarchy);
    EXPECT_EQ(system->stopAction, StopAction::Callback);
    // A two-number array in the data becomes a random range; its upper end is what Largest
    // returns.
    EXPECT_EQ(system->startLifetime.mode, MinMaxFloat::Mode::RandomBetween);
    EXPECT_FLOAT_EQ(system->startLifetime.Largest(), 0.8f);
    EXPECT_EQ(system->startColour.mode, MinMaxColour::Mode::RandomBetween);
    EXPECT_EQ(system->shape.shape, EmitterShape::Circle);
    ASSERT_TRUE(system->colourOverLifetime && system->sizeOverLifetime && system->textureSheet);
    EXPECT_FALSE(system->velocityOverLifetime) << "a module left out stays off";
    EXPECT_EQ(system->renderer.sortingOrder, 3);
    // One frame is enough for the burst at time 0, and 0.1 s is below the shortest life of 0.4 s,
    // so none of the 12 has died.
    Run(0.1);
    EXPECT_EQ(system->ParticleCount(), 12u) << "plays on awake";

    assets["templates/fx/bad"] = R"({"name": "bad", "ParticleSystem": {"simulationSpace": "sideways",
        "startSize": "big", "colourOverLifetime": {"colours": [[0, "pink"]]}}})";
    // Bad values are reported but do not stop the load: the node is still created.
    ASSERT_NE(Instantiate("fx/bad"), nullptr);
    // The reported place runs from the asset path through the component to the field, with an
    // index for list entries. HasProblem looks for a substring, so the message may go on after the
    // quoted text.
    EXPECT_TRUE(HasProblem("templates/fx/bad/ParticleSystem/simulationSpace: expected one of: local, world"));
    EXPECT_TRUE(HasProblem("templates/fx/bad/ParticleSystem/startSize: expected a number, [min, max]"));
    EXPECT_TRUE(
        HasProblem("templates/fx/bad/ParticleSystem/colourOverLifetime/colours/0: expected a colour"));
}

}  // namespace
}  // namespace engine::test
