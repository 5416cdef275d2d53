// A trail behind a moving node: bounded by its time, shaped by age, cleared and self-destroying.
#include "engine/fx/trail_renderer.h"
#include "fx_fixture.h"

namespace engine::test {
namespace {

class TrailRendererTest : public FxTest {
protected:
    TrailRenderer* MakeTrail(const std::function<void(TrailRenderer&)>& setup) {
        Node* node = Node::Create("flyer");
        node->SetActive(false);
        auto* trail = node->AddComponent<TrailRenderer>();
        setup(*trail);
        node->SetActive(true);
        return trail;
    }
    /// Moves the node along x at `speed` units a second for `frames` frames of 0.05 s.
    void Fly(TrailRenderer& trail, float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            Node* node = trail.GetNode();
            node->SetPosition(node->Position() + glm::vec3(speed * 0.05f, 0.f, 0.f));
            Run(0.05);
        }
    }
};

TEST_F(TrailRendererTest, LengthIsBoundedByTime) {
    TrailRenderer* trail = MakeTrail([](TrailRenderer& t) {
        t.time = 0.5f;
        t.minVertexDistance = 0.1f;
    });
    Fly(*trail, 4.f, 60);
    // The oldest point is under 0.5 s old, so at most 4 x 0.5 units behind the node; at least
    // one frame's movement less than that.
    EXPECT_LE(trail->Length(), 4.f * 0.5f + 1e-4f);
    EXPECT_GE(trail->Length(), 4.f * 0.5f - 4.f * 0.05f - 1e-4f);
    for (const TrailPoint& point : trail->Points()) EXPECT_GT(point.position.x, 12.f - 2.f - 1e-4f);
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
    Fly(*trail, 4.f, 1);
    EXPECT_EQ(trail->Points().size(), 1u) << "a cleared trail starts again where the node is";
}

TEST_F(TrailRendererTest, PointsAreDroppedOnlyPastTheMinimumDistance) {
    TrailRenderer* trail = MakeTrail([](TrailRenderer& t) { t.minVertexDistance = 0.5f; });
    Fly(*trail, 2.f, 20);  // 0.1 a frame: a point every fifth frame, the first at once
    EXPECT_EQ(trail->Points().size(), 4u);
    for (size_t i = 1; i < trail->Points().size(); ++i)
        EXPECT_GE(glm::distance(trail->Points()[i].position, trail->Points()[i - 1].position), 0.5f - 1e-4f);
}

TEST_F(TrailRendererTest, StripWidthAndColourFollowAge) {
    TrailRenderer* trail = MakeTrail([](TrailRenderer& t) {
        t.time = 1.f;
        t.minVertexDistance = 0.f;
        t.widthMultiplier = 0.4f;
        t.widthCurve = Curve::Linear(0, 1, 1, 0);
        t.colourGradient = ColourGradient({{0, {1, 1, 1}}}, {{0, 1}, {1, 0}});
    });
    Fly(*trail, 1.f, 11);
    Mesh2D mesh;
    ASSERT_TRUE(trail->BuildMesh(mesh));
    // Two vertices a point, tail first; the oldest point is 0.5 s old: half width, half alpha.
    ASSERT_EQ(mesh.vertices.size(), 2 * trail->Points().size());
    EXPECT_NEAR(glm::distance(mesh.vertices[0].position, mesh.vertices[1].position), 0.2f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[0].colour.a, 0.5f, 1e-4f);
    const size_t head = mesh.vertices.size() - 2;
    EXPECT_NEAR(glm::distance(mesh.vertices[head].position, mesh.vertices[head + 1].position), 0.4f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[head].colour.a, 1.f, 1e-4f);
    // Moving along +x, the ribbon spreads along y.
    EXPECT_NEAR(mesh.vertices[head].position.x, mesh.vertices[head + 1].position.x, 1e-5f);
    EXPECT_EQ(mesh.indices.size(), 6 * (trail->Points().size() - 1));
}

TEST_F(TrailRendererTest, AStoppedTrailFadesOutAndCanDestroyItsNode) {
    TrailRenderer* trail = MakeTrail([](TrailRenderer& t) {
        t.time = 0.3f;
        t.autodestruct = true;
    });
    Ref<Node> node(trail->GetNode());
    Fly(*trail, 4.f, 10);
    trail->emitting = false;
    Fly(*trail, 4.f, 5);  // 0.25 s: the last points are still there
    ASSERT_TRUE(node);
    EXPECT_FALSE(trail->Points().empty());
    Fly(*trail, 4.f, 2);
    EXPECT_FALSE(node);
}

TEST_F(TrailRendererTest, ARestingTrailEmptiesAfterItsTime) {
    TrailRenderer* trail = MakeTrail([](TrailRenderer& t) { t.time = 0.3f; });
    Fly(*trail, 4.f, 4);
    Run(0.05, 7);
    EXPECT_TRUE(trail->Points().empty());
    EXPECT_FLOAT_EQ(trail->Length(), 0.f);
}

}  // namespace
}  // namespace engine::test
