// Scenes drawn through the render system: cameras, sprites and canvases in their orders, culling,
// materials of their own, drawables that go while others draw, and batching.
#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/geometry.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "scene_render_fixture.h"

namespace engine::test {
namespace {

/// A root canvas standing in for the UI: one rectangle in screen pixels.
class TestCanvas : public Component, public CanvasDrawable {
public:
    int order = 0;
    glm::vec4 rect{0.f};  // x, y, width, height in screen pixels from the bottom-left
    glm::vec4 colour{1.f};
    Ref<Node> victim;  // destroyed the first time this canvas draws
    int drawn = 0;

    static void Describe(TypeInfo<TestCanvas>& type) {
        type.Field("order", &TestCanvas::order)
            .Field("rect", &TestCanvas::rect)
            .Field("colour", &TestCanvas::colour);
    }
    ~TestCanvas() override { OnDisable(); }
    Node* DrawNode() const override { return GetNode(); }
    int SortingOrder() const override { return order; }
    void SubmitCanvas(DrawContext& context) override {
        ++drawn;
        if (Node* node = victim.Get()) DestroyImmediate(node);
        Mesh2D mesh;
        AppendQuad(mesh, {{rect.x, rect.y, rect.z, rect.w}, colour}, {0.f, 0.f, 1.f, 1.f});
        DrawItem item = DrawItem::Of(mesh, nullptr, nullptr);
        item.order = context.nextOrder++;
        context.Submit(item);
    }

private:
    void OnEnable() override {
        if (auto* render = RenderSystem::Current()) render->AddCanvas(this);
    }
    void OnDisable() override {
        if (auto* render = RenderSystem::Current()) render->RemoveCanvas(this);
    }
};

/// A world drawable that destroys nodes (its own too, if listed) while the cameras draw.
class Saboteur : public Component, public WorldDrawable {
public:
    std::vector<Ref<Node>> victims;
    // Outside the object, which is freed at the end of the frame that destroys it.
    static inline int drawn = 0;

    ~Saboteur() override { OnDisable(); }
    Node* DrawNode() const override { return GetNode(); }
    void SubmitWorld(DrawContext&) override {
        ++drawn;
        for (auto& victim : victims)
            if (Node* node = victim.Get()) DestroyImmediate(node);
    }

private:
    void OnEnable() override {
        if (auto* render = RenderSystem::Current()) render->AddWorldDrawable(this);
    }
    void OnDisable() override {
        if (auto* render = RenderSystem::Current()) render->RemoveWorldDrawable(this);
    }
};

class SceneDrawingTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        TypeRegistry::Register<TestCanvas>("TestCanvas");
        TypeRegistry::Register<Saboteur>("Saboteur");
    }
    SpriteRenderer* Sprite(std::string_view path) {
        Node* node = engine->Scenes().FindNode(path);
        return node ? node->GetComponent<SpriteRenderer>() : nullptr;
    }
};

constexpr const char* kCamera =
    R"({"name": "cam", "tag": "MainCamera", "pos": [0, 0, -10], "SceneCamera": {}})";

TEST_F(SceneDrawingTest, SpritesDrawBySortingOrderAndCanvasesOverThemBySortingOrder) {
    // Listed against their orders, so drawing in registration order would show the opposite.
    LoadScene(std::string(R"({"nodes": [)") + kCamera + R"(,
        {"name": "front", "pos": [1, 0, 0], "SpriteRenderer": {"sprite": "t/blue", "sortingOrder": 2}},
        {"name": "back", "pos": [0, 0, 0], "SpriteRenderer": {"sprite": "t/red", "sortingOrder": 1}},
        {"name": "near", "pos": [0, -3, 1], "SpriteRenderer": {"sprite": "t/red"}},
        {"name": "far", "pos": [-1, -3, 5], "SpriteRenderer": {"sprite": "t/white"}},
        {"name": "hudTop", "TestCanvas": {"order": 5, "rect": [0, 1300, 540, 300], "colour": "#00FF00"}},
        {"name": "hudLow", "TestCanvas": {"order": 1, "rect": [0, 1300, 1080, 200], "colour": "#0000FF"}},
        {"name": "hudTie", "TestCanvas": {"order": 1, "rect": [0, 1400, 1080, 200], "colour": "#FF0000"}}]})");
    ASSERT_EQ(render->WorldDrawableCount(), 4u);
    ASSERT_EQ(render->CanvasCount(), 3u);
    Image image = DrawFrame();

    EXPECT_TRUE(Near(AtWorld(image, -0.5f, 0.5f), kRed));   // only the back sprite
    EXPECT_TRUE(Near(AtWorld(image, 0.5f, 0.5f), kBlue));   // both: the higher order on top
    EXPECT_TRUE(Near(AtWorld(image, 1.5f, 0.5f), kBlue));   // only the front sprite
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 3.f), kBlack));    // the camera's clear colour
    EXPECT_TRUE(Near(AtWorld(image, -0.5f, -3.5f), kRed));  // equal orders: the nearer on top

    // Screen pixel (x, y) from the bottom-left is window pixel (x / 10, 192 - y / 10).
    auto screen = [&](int x, int y) { return Pixel(image, x / 10, kHeight - 1 - y / 10); };
    EXPECT_TRUE(Near(screen(800, 1350), kBlue));   // order 1 alone
    EXPECT_TRUE(Near(screen(800, 1450), kRed));    // order 1 tie: the later registered on top
    EXPECT_TRUE(Near(screen(200, 1350), kGreen));  // order 5 over order 1
    EXPECT_TRUE(Near(screen(200, 1550), kGreen));  // order 5 over the later order 1
    EXPECT_TRUE(Near(screen(800, 1650), kBlack));
}

TEST_F(SceneDrawingTest, CamerasDrawInDepthOrderAndOnlyTheLayersTheirMasksLetThrough) {
    // The second camera is listed first: its depth, not its place, makes it draw later.
    LoadScene(R"({"nodes": [
        {"name": "upper", "pos": [0, 5, -10], "SceneCamera": {"depth": 1, "cullingMask": 8,
                                                             "clearColour": "#FFFFFF"}},
        {"name": "main", "tag": "MainCamera", "pos": [0, 0, -10], "SceneCamera": {"cullingMask": 1}},
        {"name": "board", "pos": [-2, 0, 0], "SpriteRenderer": {"sprite": "t/red"}},
        {"name": "overlay", "layer": 3, "pos": [2, 0, 0], "SpriteRenderer": {"sprite": "t/blue"}},
        {"name": "nowhere", "layer": 40, "pos": [0, -6, 0], "SpriteRenderer": {"sprite": "t/white"}}]})");
    auto cameras = render->Cameras();
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0]->GetNode()->Name(), "main");
    EXPECT_EQ(render->MainCamera(), cameras[0]);
    Image image = DrawFrame();

    EXPECT_TRUE(Near(AtWorld(image, 0.f, 3.f), kBlack));         // the first camera's clear colour
    EXPECT_TRUE(Near(AtWorld(image, -2.f, 0.f), kRed));          // main sees layer 0
    EXPECT_TRUE(Near(AtWorld(image, 2.f, 0.f), kBlack));         // but not layer 3
    EXPECT_TRUE(Near(AtWorld(image, 2.f, 0.f - 5.f), kBlue));    // upper sees layer 3, 5 units lower
    EXPECT_TRUE(Near(AtWorld(image, -2.f, 0.f - 5.f), kBlack));  // but not layer 0
    EXPECT_TRUE(Near(AtWorld(image, 0.f, -6.f), kBlack));        // a layer past 31 is seen by none

    // A camera switched off stops drawing; its drawables stay registered.
    engine->Scenes().FindNode("upper")->SetActive(false);
    image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 2.f, -5.f), kBlack));
    EXPECT_EQ(render->Cameras().size(), 1u);
}

TEST_F(SceneDrawingTest, InactiveSpritesAndNodesDrawNothingUntilBack) {
    LoadScene(std::string(R"({"nodes": [)") + kCamera + R"(,
        {"name": "a", "SpriteRenderer": {"sprite": "t/red"}, "children": [
            {"name": "b", "pos": [3, 0, 0], "SpriteRenderer": {"sprite": "t/blue"}}]}]})");
    Node* a = engine->Scenes().FindNode("a");
    a->SetActive(false);
    Image image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kBlack));
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 0.f), kBlack));
    EXPECT_EQ(render->WorldDrawableCount(), 0u);

    a->SetActive(true);
    Sprite("a")->SetEnabled(false);
    image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kBlack));
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 0.f), kBlue));  // the child keeps drawing
}

TEST_F(SceneDrawingTest, SpritesFollowTheirNodeFlipAndSlice) {
    LoadScene(std::string(R"({"nodes": [)") + kCamera + R"(,
        {"name": "turned", "pos": [-3, 3, 0], "scale": [2, 1, 1], "SpriteRenderer": {"sprite": "t/updown"}},
        {"name": "flipped", "pos": [3, 3, 0], "SpriteRenderer": {"sprite": "t/updown", "flipY": true}},
        {"name": "panel", "pos": [0, -4, 0], "SpriteRenderer": {"sprite": "t/white", "drawMode": "sliced",
                                                                "size": [6, 1], "colour": "#00FF00"}},
        {"name": "tiles", "pos": [0, 7, 0], "SpriteRenderer": {"sprite": "t/updown", "drawMode": "tiled",
                                                               "size": [4, 2]}}]})");
    Image image = DrawFrame();
    // The frame's top rows are yellow: the picture stands upright, and the flipped one on its head.
    EXPECT_TRUE(Near(AtWorld(image, -3.f, 3.5f), kYellow));
    EXPECT_TRUE(Near(AtWorld(image, -3.f, 2.5f), kMagenta));
    EXPECT_TRUE(Near(AtWorld(image, -4.5f, 3.5f), kYellow));  // scaled to 4 units wide
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 3.5f), kMagenta));
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 2.5f), kYellow));
    // Sliced to 6 x 1 units, tinted green, where the plain sprite covers 2 x 2.
    EXPECT_TRUE(Near(AtWorld(image, -2.8f, -4.f), kGreen));
    EXPECT_TRUE(Near(AtWorld(image, 2.8f, -4.f), kGreen));
    EXPECT_TRUE(Near(AtWorld(image, 0.f, -4.7f), kBlack));
    // Tiled: the 2 x 2 picture twice across 4 x 2, each upright.
    for (float x : {-1.5f, 0.5f, 1.5f}) {
        EXPECT_TRUE(Near(AtWorld(image, x, 7.5f), kYellow)) << x;
        EXPECT_TRUE(Near(AtWorld(image, x, 6.5f), kMagenta)) << x;
    }
    FloatRect bounds = Sprite("panel")->WorldBounds();
    EXPECT_FLOAT_EQ(bounds.x, -3.f);
    EXPECT_FLOAT_EQ(bounds.y, -4.5f);
    EXPECT_FLOAT_EQ(bounds.width, 6.f);
}

TEST_F(SceneDrawingTest, APoseSourceMovesWhatIsDrawnAndColourTweensReachTheSprite) {
    LoadScene(std::string(R"({"nodes": [)") + kCamera + R"(,
        {"name": "body", "SpriteRenderer": {"sprite": "t/white"}}]})");
    Node* body = engine->Scenes().FindNode("body");
    // Stands in for physics drawing a body between its last two steps.
    struct Ahead : DrawPoseSource {
        const Node* node = nullptr;
        std::optional<glm::mat4> DrawPose(const Node& n) const override {
            if (&n != node) return std::nullopt;
            return glm::translate(n.LocalToWorld(), glm::vec3(3.f, 0.f, 0.f));
        }
    } ahead;
    ahead.node = body;
    render->SetPoseSource(&ahead);
    body->GetComponent<ColorTarget>()->SetTweenColor({0.f, 0.f, 1.f, 1.f});
    Image image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 0.f), kBlue));
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kBlack));
    EXPECT_EQ(body->Position(), glm::vec3(0.f));

    render->SetPoseSource(nullptr);
    image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kBlue));
}

TEST_F(SceneDrawingTest, AnInstanceWithGreyKeywordLeavesTheSharedMaterialAlone) {
    LoadScene(std::string(R"({"nodes": [)") + kCamera + R"(,
        {"name": "grey", "pos": [-3, 0, 0], "SpriteRenderer": {"sprite": "t/red", "keywords": ["GREY_ON"]}},
        {"name": "later", "pos": [0, 0, 0], "SpriteRenderer": {"sprite": "t/red"}},
        {"name": "plain", "pos": [3, 0, 0], "SpriteRenderer": {"sprite": "t/red"}}]})");
    SpriteRenderer* grey = Sprite("grey");
    SpriteRenderer* later = Sprite("later");
    SpriteRenderer* plain = Sprite("plain");
    Image image = DrawFrame();
    EXPECT_TRUE(grey->IsKeywordEnabled("GREY_ON"));
    EXPECT_EQ(grey->SharedMaterial(), plain->SharedMaterial());
    EXPECT_FALSE(plain->SharedMaterial()->IsKeywordEnabled("GREY_ON"));
    EXPECT_FALSE(plain->HasOwnMaterial());
    // Red in grey: 0.299 of full.
    EXPECT_TRUE(Near(AtWorld(image, -3.f, 0.f), {76, 76, 76, 255}));
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kRed));

    // The same by code, after it has drawn plain once.
    later->SetKeyword("GREY_ON", true);
    image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), {76, 76, 76, 255}));
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 0.f), kRed));
    EXPECT_FALSE(plain->SharedMaterial()->IsKeywordEnabled("GREY_ON"));
    EXPECT_NE(later->GetMaterial(), grey->GetMaterial());
}

TEST_F(SceneDrawingTest, DrawablesDestroyedWhileOthersDrawLeaveCleanly) {
    LoadScene(std::string(R"({"nodes": [)") + kCamera + R"(,
        {"name": "before", "pos": [-3, 0, 0], "SpriteRenderer": {"sprite": "t/red"}},
        {"name": "saboteur", "Saboteur": {}},
        {"name": "after", "pos": [3, 0, 0], "SpriteRenderer": {"sprite": "t/blue"}},
        {"name": "last", "pos": [0, 4, 0], "SpriteRenderer": {"sprite": "t/blue"}},
        {"name": "lastToo", "pos": [0, -4, 0], "SpriteRenderer": {"sprite": "t/blue"}},
        {"name": "second", "pos": [0, 0, -10], "SceneCamera": {"depth": 2}},
        {"name": "canvasA", "TestCanvas": {"order": 0, "rect": [0, 0, 10, 10]}},
        {"name": "canvasB", "TestCanvas": {"order": 1, "rect": [0, 0, 10, 10]}}]})");
    auto* saboteur = engine->Scenes().FindNode("saboteur")->GetComponent<Saboteur>();
    Saboteur::drawn = 0;
    // It takes down one drawable already drawn, one still to draw, itself, and the next camera.
    for (const char* name : {"before", "after", "saboteur", "second"})
        saboteur->victims.emplace_back(engine->Scenes().FindNode(name));
    auto* canvasA = engine->Scenes().FindNode("canvasA")->GetComponent<TestCanvas>();
    auto* canvasB = engine->Scenes().FindNode("canvasB")->GetComponent<TestCanvas>();
    canvasA->victim = canvasB->GetNode();
    ASSERT_EQ(render->Cameras().size(), 2u);

    Image image = DrawFrame();
    EXPECT_EQ(Saboteur::drawn, 1);  // the second camera was gone before its pass
    EXPECT_EQ(canvasA->drawn, 1);
    EXPECT_TRUE(Near(AtWorld(image, -3.f, 0.f), kRed));   // submitted before it went
    EXPECT_TRUE(Near(AtWorld(image, 3.f, 0.f), kBlack));  // gone before its turn
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 4.f), kBlue));   // untouched, drawn in their turns
    EXPECT_TRUE(Near(AtWorld(image, 0.f, -4.f), kBlue));
    EXPECT_EQ(render->WorldDrawableCount(), 2u);
    EXPECT_EQ(render->CanvasCount(), 1u);
    EXPECT_EQ(render->Cameras().size(), 1u);

    image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, -3.f, 0.f), kBlack));
    EXPECT_EQ(canvasA->drawn, 2);
}

TEST_F(SceneDrawingTest, TheScreenTransitionCoversWorldAndCanvasesUntilCleared) {
    LoadScene(std::string(R"({"nodes": [)") + kCamera + R"(,
        {"name": "s", "SpriteRenderer": {"sprite": "t/red"}},
        {"name": "hud", "TestCanvas": {"rect": [0, 0, 1080, 300], "colour": "#0000FF"}}]})");
    render->SetScreenTransition(ScreenTransition{.progress = 1.f, .colour = {0.f, 1.f, 0.f, 1.f}});
    for (int frame = 0; frame < 2; ++frame) {  // it stays until cleared
        Image image = DrawFrame();
        EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kGreen));
        EXPECT_TRUE(Near(Pixel(image, 50, kHeight - 5), kGreen));
    }
    render->SetScreenTransition(std::nullopt);
    Image image = DrawFrame();
    EXPECT_TRUE(Near(AtWorld(image, 0.f, 0.f), kRed));
    EXPECT_TRUE(Near(Pixel(image, 50, kHeight - 5), kBlue));
}

TEST_F(SceneDrawingTest, AHundredSpritesOfOneAtlasTakeOneDrawCall) {
    std::string nodes = std::string(R"({"nodes": [)") + kCamera;
    for (int i = 0; i < 100; ++i) {
        const char* frame = i % 3 == 0 ? "t/red" : i % 3 == 1 ? "t/blue" : "t/updown";
        nodes +=
            fmt::format(R"(, {{"name": "s{}", "pos": [{}, {}, {}], "SpriteRenderer": {{"sprite": "{}"}}}})",
                        i, i % 10 - 5, i / 10 - 5, (i * 7) % 5, frame);
    }
    LoadScene(nodes + "]}");
    DrawFrame();
    EXPECT_EQ(render->DrawCalls(), 1);

    // A material of its own still draws with the others while it looks the same; once changed it
    // draws apart from the sprites of its depth: one call more.
    auto own = Sprite("s50")->GetMaterial();
    DrawFrame();
    EXPECT_EQ(render->DrawCalls(), 1);
    own->SetFloat("_Grey", 1.f);
    DrawFrame();
    EXPECT_EQ(render->DrawCalls(), 2);
}

TEST_F(SceneDrawingTest, RenderersThatShareKeywordsDrawTogetherAndAFreePropertyGetsItsOwnMaterial) {
    std::string nodes;
    for (int i = 0; i < 6; ++i)
        nodes +=
            R"(,{"name": "p)" + std::to_string(i) + R"(", "pos": [)" + std::to_string(i - 3) +
            R"(, 0, 0], "SpriteRenderer": {"sprite": "t/red", "keywords": ["GLOW_ON"], "floats": {"_Glow": 0.1}}})";
    LoadScene(std::string(R"({"nodes": [)") + kCamera + nodes + "]}");
    DrawFrame();
    EXPECT_EQ(render->DrawCalls(), 1);
    // Toggling a keyword moves a renderer to the material of its new set, shared again.
    Sprite("p1")->SetKeyword("GREY_ON", true);
    Sprite("p4")->SetKeyword("GREY_ON", true);
    DrawFrame();
    EXPECT_FALSE(Sprite("p1")->HasOwnMaterial());
    EXPECT_TRUE(Sprite("p4")->IsKeywordEnabled("GREY_ON"));
    EXPECT_FALSE(Sprite("p0")->IsKeywordEnabled("GREY_ON"));
    EXPECT_EQ(render->DrawCalls(), 2);  // the plain ones, then the grey ones
    Sprite("p1")->SetKeyword("GREY_ON", false);
    Sprite("p4")->SetKeyword("GREY_ON", false);
    DrawFrame();
    EXPECT_EQ(render->DrawCalls(), 1);
    // A property that may change every frame is the renderer's alone.
    Sprite("p2")->SetMaterialFloat("_Glow", 0.5f);
    DrawFrame();
    EXPECT_TRUE(Sprite("p2")->HasOwnMaterial());
    EXPECT_EQ(Sprite("p2")->GetMaterial()->Float("_Glow"), 0.5f);
    EXPECT_EQ(Sprite("p3")->GetMaterial()->Float("_Glow"), 0.1f);
}

TEST_F(SceneDrawingTest, WithoutARenderSystemNothingRegistersAndMainStillFindsTheCamera) {
    render.reset();
    EXPECT_EQ(RenderSystem::Current(), nullptr);
    LoadScene(R"({"nodes": [
        {"name": "first", "pos": [0, 0, -10], "SceneCamera": {}},
        {"name": "tagged", "tag": "MainCamera", "pos": [0, 0, -10], "SceneCamera": {}},
        {"name": "piece", "SpriteRenderer": {"sprite": "t/red", "keywords": ["GLOW_ON"]}}]})");
    ASSERT_NE(SceneCamera::Main(), nullptr);
    EXPECT_EQ(SceneCamera::Main()->GetNode()->Name(), "tagged");
    engine->Scenes().FindNode("tagged")->SetActive(false);
    EXPECT_EQ(SceneCamera::Main()->GetNode()->Name(), "first");
    // Game logic that changes materials runs the same with nothing drawn.
    SpriteRenderer* piece = Sprite("piece");
    piece->SetKeyword("OUTBASE_ON", true);
    EXPECT_TRUE(piece->GetMaterial()->IsKeywordEnabled("GLOW_ON"));
    EXPECT_FALSE(piece->SharedMaterial()->IsKeywordEnabled("OUTBASE_ON"));
    EXPECT_EQ(piece->GetSprite()->name, "t/red");
}

TEST_F(SceneDrawingTest, TheRenderSystemLeavesItsEngineWhenDestroyed) {
    LoadScene(std::string(R"({"nodes": [)") + kCamera + "]}");
    EXPECT_EQ(engine->GetSystem<RenderSystem>(), render.get());
    EXPECT_EQ(SceneCamera::Main(), render->MainCamera());
    render.reset();
    EXPECT_EQ(engine->GetSystem<RenderSystem>(), nullptr);
    EXPECT_EQ(RenderSystem::Current(), nullptr);
    // The camera still goes cleanly, with nobody to tell.
    DestroyImmediate(engine->Scenes().FindNode("cam"));
    Frames();
}

}  // namespace
}  // namespace engine::test
