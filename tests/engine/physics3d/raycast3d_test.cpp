// 3D ray casts against boxes and spheres placed by their nodes, filtered by layer and activity.
#include <glm/gtc/epsilon.hpp>

#include "engine/physics3d/colliders3d.h"
#include "engine/physics3d/physics3d_registration.h"
#include "engine/physics3d/physics3d_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_fixture.h"

namespace engine {
namespace {

::testing::AssertionResult Close(glm::vec3 got, glm::vec3 want, float tolerance = 1e-4f) {
    // The tolerance applies to each axis separately, not to the length of the difference, so a
    // vector may be slightly off on all three axes and still pass.
    if (glm::all(glm::epsilonEqual(got, want, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ") want ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}

// Scenes are written as JSON node lists, loaded through the engine's scene loader and then queried
// through Physics3D(), so these tests cover reading collider fields from JSON as well as the ray
// arithmetic.
class Raycast3DTest : public SceneTest {
protected:
    void SetUp() override {
        // The order matters. Component types and the layer name must be known before a scene
        // mentions them, since a layer name that is not defined is reported as a problem during
        // loading.
        RegisterPhysics3DComponents();
        Layers::Reset();
        ASSERT_TRUE(Layers::Define(8, "Wall"));
    }
    // The layer table is static and outlives the fixture, so "Wall" would otherwise still be
    // defined for whatever test runs next in the same process.
    void TearDown() override { Layers::Reset(); }

    // Takes the inside of the "nodes" array, without its brackets. The scene asset is overwritten
    // on each call, so a test can load several layouts in turn. The frames run even after a failed
    // load, and the load's own result is what comes back.
    bool Load(const std::string& nodes) {
        assets["scenes/Test"] = R"({"nodes": [)" + nodes + "]}";
        bool loaded = engine->Scenes().LoadScene("Test");
        Frames();
        return loaded;
    }
    Node* Find(const char* name) { return engine->Scenes().FindNode(name); }
    // Turns a miss into "-", so hits and misses can be compared as plain strings in one table. By
    // default the reach is practically unlimited and every layer counts.
    std::string HitName(glm::vec3 origin, glm::vec3 direction, float max = 1e9f, uint32_t mask = kAllLayers) {
        auto hit = Physics3D().Raycast(origin, direction, max, mask);
        return hit ? hit->node->Name() : "-";
    }
};

TEST_F(Raycast3DTest, TheNearestColliderAlongTheRayWithinReachIsHit) {
    // Along z the sphere's surface starts at 4 - 1 = 3 and the far box spans 9 to 11. The third
    // box sits at x 5 with its centre moved to z 2, so only a collider that honours "center" is
    // found there.
    ASSERT_TRUE(Load(R"(
        {"name": "far", "pos": [0, 0, 10], "BoxCollider3D": {"size": [2, 2, 2]}},
        {"name": "near", "pos": [0, 0, 4], "SphereCollider3D": {"radius": 1}},
        {"name": "aside", "pos": [5, 0, 0], "BoxCollider3D": {"center": [0, 0, 2], "size": [1, 1, 1]}})"));
    struct Case {
        glm::vec3 origin, direction;
        float reach;
        const char* want;
    };
    // Reach is measured in world units whatever the direction's length, and it includes its end:
    // 2.9 stops short of the sphere at 3, while exactly 3 hits. A ray at height 1.5 passes above
    // the sphere and the far box, which both end at 1. A zero direction hits nothing.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 1}, 1e9f, "near"},  {{0, 0, 0}, {0, 0, 7}, 1e9f, "near"},
                          {{0, 0, 0}, {0, 0, 1}, 2.9f, "-"},     {{0, 0, 0}, {0, 0, 1}, 3.f, "near"},
                          {{0, 0, 20}, {0, 0, -1}, 1e9f, "far"}, {{0, 0, 0}, {0, 0, -1}, 1e9f, "-"},
                          {{0, 1.5f, 0}, {0, 0, 1}, 1e9f, "-"},  {{5, 0, 0}, {0, 0, 1}, 1e9f, "aside"},
                          {{0, 0, 0}, {0, 0, 0}, 1e9f, "-"}};
    for (const Case& c : cases)
        EXPECT_EQ(HitName(c.origin, c.direction, c.reach), c.want)
            << c.origin.y << " toward " << c.direction.z << " reach " << c.reach;

    auto hit = Physics3D().Raycast({0, 0, 0}, {0, 0, 1}, 100.f);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 3.f);
    EXPECT_TRUE(Close(hit->point, {0, 0, 3}));
    EXPECT_TRUE(Close(hit->normal, {0, 0, -1}));
    EXPECT_EQ(hit->collider, Find("near")->GetComponent<SphereCollider3D>());
    // From z 20 looking back, the first face met is at z 11, so the distance is 20 - 11 = 9 and
    // the normal points towards the ray's origin.
    auto box = Physics3D().Raycast({0, 0, 20}, {0, 0, -1}, 100.f);
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->distance, 9.f);
    EXPECT_TRUE(Close(box->normal, {0, 0, 1}));
}

TEST_F(Raycast3DTest, BoxesAreTurnedAndScaledWithTheirNode) {
    // A thin wall 2 wide: turned 45 degrees about y it reaches only 0.71 to each side; stretched
    // twice along x it reaches 2.
    struct Case {
        const char* transform;
        float x;
        bool hits;
    };
    // The rays run parallel to z, so only x decides. Turned by 45 degrees, the half width of 1
    // shrinks to about 0.71 and the thickness adds about 0.07, which leaves 0.9 outside and 0.6
    // inside. An unturned wall ends at 1, so 1.9 hits only when the scale is doubled.
    for (auto [transform, x, hits] :
         {Case{R"("rot": [0, 0, 0])", 0.9f, true}, Case{R"("rot": [0, 45, 0])", 0.9f, false},
          Case{R"("rot": [0, 45, 0])", 0.6f, true}, Case{R"("scale": [2, 1, 1])", 1.9f, true},
          Case{R"("scale": [1, 1, 1])", 1.9f, false}}) {
        ASSERT_TRUE(Load(std::string(R"({"name": "wall", )") + transform +
                         R"(, "BoxCollider3D": {"size": [2, 2, 0.2]}})"));
        EXPECT_EQ(HitName({x, 0, -5}, {0, 0, 1}) == "wall", hits) << transform << " at x " << x;
    }
    // Straight at the turned wall: it meets the front face where local z is -0.1, and the normal
    // is that face's, turned.
    ASSERT_TRUE(Load(R"({"name": "wall", "rot": [0, 45, 0], "BoxCollider3D": {"size": [2, 2, 0.2]}})"));
    auto hit = Physics3D().Raycast({0, 0, -5}, {0, 0, 1}, 100.f);
    ASSERT_TRUE(hit);
    // Both the sine and the cosine of 45 degrees. On the central ray local z is world z times s,
    // so local -0.1 is met at world z -0.141 and the distance is about 4.859. Turning the local
    // normal (0, 0, -1) by the same angle gives (-s, 0, -s).
    const float s = std::sqrt(0.5f);
    EXPECT_NEAR(hit->distance, 5.f - 0.1f / s, 1e-4f);
    EXPECT_TRUE(Close(hit->normal, {-s, 0, -s}));
    EXPECT_FALSE(Physics3D().Raycast({0, 0, 0}, {0, 0, 1}, 100.f)) << "a ray from inside does not hit";
}

TEST_F(Raycast3DTest, LayerMasksByNameAndInactiveNodesFilterTheHits) {
    // The wall stands in front of the marker on the same ray, so a hit on the marker shows that
    // the wall was filtered out and not merely missed.
    ASSERT_TRUE(Load(R"(
        {"name": "wall", "layer": "Wall", "pos": [0, 0, 2], "BoxCollider3D": {"size": [4, 4, 0.2]}},
        {"name": "marker", "pos": [0, 0, 6], "SphereCollider3D": {"radius": 0.5}})"));
    EXPECT_EQ(Find("wall")->Layer(), 8);
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "wall");
    // The marker names no layer and so belongs to "Default".
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 1e9f, Layers::Mask({"Default"})), "marker");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 1e9f, Layers::Mask({"Wall", "UI"})), "wall");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 1e9f, 0u), "-");

    Node* wall = Find("wall");
    wall->SetActive(false);
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "marker");
    wall->SetActive(true);
    // Disabling only the component has to hide the collider just as deactivating its whole node
    // does. The wall is active again by now, so the "Default" mask is needed to look past it.
    Find("marker")->GetComponent<SphereCollider3D>()->SetEnabled(false);
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 1e9f, Layers::Mask({"Default"})), "-");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "wall");

    // A destroyed collider is gone from the queries at once.
    Destroy(wall);
    // The marker is still disabled, so "-" here can only mean that the wall has gone as well.
    Frames();
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "-");
}

TEST_F(Raycast3DTest, AnUnknownLayerNameIsALoadError) {
    // Problems are collected globally, so older entries are cleared first or they could satisfy
    // the search below. Load's result is not checked, because the test is about the message naming
    // the bad layer.
    Problems::Clear();
    Load(R"({"name": "wall", "layer": "Walls", "BoxCollider3D": {}})");
    bool named = false;
    for (const std::string& problem : Problems::All())
        named |= problem.find("\"Walls\"") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(LayersTest, NamesMapToLayersAndMasks) {
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Wall"), -1);
    // An unknown name adds no bit, so a mask made only of unknown names is 0 and matches nothing.
    EXPECT_EQ(Layers::Mask({"Wall"}), 0u);
    EXPECT_TRUE(Layers::Define(8, "Wall"));
    // Bits 0 and 8 give 1 + 256 = 257, and "Nothing" is skipped without spoiling the rest.
    EXPECT_EQ(Layers::Mask({"Default", "Wall", "Nothing"}), (1u << 0) | (1u << 8));
    // Out of range or unnamed: refused, nothing changes.
    EXPECT_FALSE(Layers::Define(32, "High"));
    EXPECT_FALSE(Layers::Define(-1, "Low"));
    // Layer 3 is within range, so it is the empty name alone that causes the refusal.
    EXPECT_FALSE(Layers::Define(3, ""));
    EXPECT_EQ(Layers::NameToLayer("High"), -1);
    // A name moves rather than naming two layers.
    EXPECT_TRUE(Layers::Define(9, "Wall"));
    EXPECT_EQ(Layers::NameToLayer("Wall"), 9);
    EXPECT_EQ(Layers::LayerToName(8), "");
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Wall"), -1);
}

}  // namespace
}  // namespace engine
