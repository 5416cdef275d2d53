// Effects reach the screen: particles through the cameras, UI particles through a canvas.
#include "engine/fx/fx_components.h"
#include "engine/fx/ui_particle_renderer.h"
#include "engine/render/scene_render_fixture.h"

namespace engine::test {
namespace {

/// A root canvas standing in for the UI's: it draws the UI particles of its children in order.
class ParticleCanvas : public Component, public CanvasDrawable {
public:
    ~ParticleCanvas() override { OnDisable(); }
    Node* DrawNode() const override { return GetNode(); }
    int SortingOrder() const override { return 0; }
    void SubmitCanvas(DrawContext& context) override {
        for (Node* child : GetNode()->Children()) UIParticleRenderer::SubmitNode(*child, context, 0);
    }

private:
    void OnEnable() override {
        if (auto* render = RenderSystem::Current()) render->AddCanvas(this);
    }
    void OnDisable() override {
        if (auto* render = RenderSystem::Current()) render->RemoveCanvas(this);
    }
};

class FxDrawingTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        RegisterFxComponents();
        TypeRegistry::Register<ParticleCanvas>("ParticleCanvas");
    }
};

TEST_F(FxDrawingTest, ParticlesAreDrawnWhereTheyAreInTheWorldAndInTheCanvas) {
    LoadScene(R"({"nodes": [
        {"name": "camera", "tag": "MainCamera", "pos": [0, 0, -10], "SceneCamera": {}},
        {"name": "sparks", "pos": [2, 3], "ParticleSystem": {"startSpeed": 0, "startSize": 2,
            "startColour": "#FF0000", "shape": {"enabled": false},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}]},
            "renderer": {"sprite": "t/white"}}},
        {"name": "canvas", "ParticleCanvas": {}, "children": [
            {"name": "confetti", "pos": [200, 300], "UIParticleRenderer": {"startSpeed": 0, "startSize": 100,
                "startColour": "#00FF00", "shape": {"enabled": false},
                "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}]}}}]}]})");
    Image image = DrawFrame();
    // A 2-unit quad around (2, 3) in the world.
    EXPECT_TRUE(Near(AtWorld(image, 2.f, 3.f), kRed));
    EXPECT_TRUE(Near(AtWorld(image, 2.8f, 3.8f), kRed));
    EXPECT_TRUE(Near(AtWorld(image, 3.4f, 3.f), kBlack));
    // A 100-pixel quad around screen pixel (200, 300): window pixel (20, 192 - 30) at a tenth.
    EXPECT_TRUE(Near(Pixel(image, 20, kHeight - 30), kGreen));
    EXPECT_TRUE(Near(Pixel(image, 20 + 7, kHeight - 30), kBlack));
    EXPECT_TRUE(Problems::All().empty()) << Problems::All().front();
}

}  // namespace
}  // namespace engine::test
