/*
 * Tests how scenes, templates and single nodes are built from JSON and written back. Panel is the
 * component under load: the names it registers in Describe are the keys the JSON uses, and its
 * static log shows which methods an event reached. The fixture puts a template into the in-memory
 * assets, each scene test adds its own scene text beside it, and a load followed by Frames()
 * brings the nodes up for checking. Errors in the data are collected in Problems, which the tests
 * read as text.
 */
#include "engine/scene/event.h"
#include "scene_fixture.h"

namespace engine {
namespace {

class Panel : public Component {
public:
    std::string title = "untitled";
    float alpha = 1;
    glm::vec4 tint{1.f};
    Ref<Node> closeButton;
    Event<int> onPick;
    std::vector<std::string>* heard = nullptr;
    // Not listed in Describe, so it is no field for JSON; it counts Wake calls to show that a load
    // wakes the component once.
    int woke = 0;

    // A name given here is the link between data and member: a field is found by its key, and an
    // event binding finds Picked or Named by its "method" text.
    static void Describe(TypeInfo<Panel>& type) {
        type.Field("title", &Panel::title)
            .Field("alpha", &Panel::alpha)
            .Field("tint", &Panel::tint)
            .Field("closeButton", &Panel::closeButton)
            .Field("onPick", &Panel::onPick)
            .Method("Picked", &Panel::Picked)
            .Method("Named", &Panel::Named);
    }
    void Wake() override { ++woke; }
    void Picked(int n) { log.push_back(title + " picked " + std::to_string(n)); }
    void Named(std::string s) { log.push_back(title + " named " + s); }
    // Shared by all panels, so entries start with the title to tell them apart, and the fixture
    // must clear it before each test.
    static inline std::vector<std::string> log;
};

class LoaderTest : public SceneTest {
protected:
    // GoogleTest builds a new fixture for each test, so Panel is registered again under the same
    // name each time. A scene refers to this template as "ui/panel", without the "templates/"
    // prefix.
    LoaderTest() {
        TypeRegistry::Register<Panel>("Panel");
        Panel::log.clear();
        assets["templates/ui/panel"] = R"({"name": "panel", "rect": {"size": [600, 400]},
            "Panel": {"title": "base", "alpha": 0.5, "closeButton": "close"},
            "children": [{"name": "close", "rect": {"anchor": "top-right", "pos": [-40, -40], "size": [96, 96]}},
                         {"name": "label", "Panel": {"title": "label"}}]})";
    }
};

TEST_F(LoaderTest, TemplatesMergeFieldsAppendChildrenAndEditDescendants) {
    // Title and tint are set over the template's values, while alpha is left out and so keeps the
    // template's 0.5. "edit" reaches into the template's own child "label" and changes its alpha
    // only; "children" adds "extra" after the template's children instead of replacing them.
    assets["scenes/Main"] = R"({"nodes": [
        {"name": "root", "rect": {"size": [1080, 1920]}, "children": [
            {"name": "shop", "use": "ui/panel", "Panel": {"title": "Shop", "tint": "#FF800080"},
             "edit": {"label": {"Panel": {"alpha": 0.25}}},
             "children": [{"name": "extra"}]}]}]})";
    ASSERT_TRUE(engine->Scenes().LoadScene("Main"));
    Frames();
    Node* shop = engine->Scenes().FindNode("root/shop");
    ASSERT_NE(shop, nullptr);
    auto* panel = shop->GetComponent<Panel>();
    EXPECT_EQ(panel->title, "Shop");
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    EXPECT_NEAR(panel->tint.r, 1.f, 1e-6);
    // The last two hex digits are alpha: 80 is 128, so 128 / 255.
    EXPECT_NEAR(panel->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(panel->closeButton.Get(), shop->Find("close"));
    EXPECT_FLOAT_EQ(shop->Find("label")->GetComponent<Panel>()->alpha, 0.25f);
    EXPECT_EQ(shop->Find("label")->GetComponent<Panel>()->title, "label");
    EXPECT_NE(shop->Find("extra"), nullptr);
    // top-right anchor of a 600x400 panel: (300, 200) plus the offset.
    EXPECT_FLOAT_EQ(shop->Find("close")->LocalPosition().x, 260.f);
    EXPECT_FLOAT_EQ(shop->Find("close")->LocalPosition().y, 160.f);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Problems::All().empty()) << Problems::All().front();
}

TEST_F(LoaderTest, BadFilesAreReportedWithFileAndPlace) {
    assets["scenes/Bad"] = R"({"nodes": [{"name": "a", "Panel": {"alpha": "high", "nope": 1},
                                          "children": [{"name": "b", "use": "ui/missing", "pos": [1]}]}]})";
    // Wrong values do not fail the load; they are only reported. Text that is not JSON at all
    // makes LoadScene return false, as the end of the test shows.
    ASSERT_TRUE(engine->Scenes().LoadScene("Bad"));
    Frames();
    // Looks for a substring in any problem, so neither the order nor further text around it
    // matters. The expected texts spell out the place as asset name, then keys and array indices.
    auto has = [](const std::string& text) {
        for (auto& p : Problems::All())
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("scenes/Bad/nodes/0/Panel/alpha: expected a number"));
    EXPECT_TRUE(has("scenes/Bad/nodes/0/Panel/nope: unknown field of Panel"));
    EXPECT_TRUE(has("scenes/Bad/nodes/0/children/0/use: template ui/missing cannot be loaded"));
    EXPECT_TRUE(has("scenes/Bad/nodes/0/children/0/pos: expected [x, y] or [x, y, z]"));
    EXPECT_NE(engine->Scenes().FindNode("a"), nullptr);  // the rest still loads
    assets["scenes/Broken"] = "{not json";
    EXPECT_FALSE(engine->Scenes().LoadScene("Broken"));
    EXPECT_TRUE(has("Scene Broken cannot be loaded"));
}

TEST_F(LoaderTest, BackgroundLoadHoldsActivationAndResidentNodesSurvive) {
    assets["scenes/Home"] = R"({"nodes": [{"name": "home", "Panel": {}}]})";
    Node* keep = Node::Create("keep");
    engine->Scenes().KeepAcrossLoads(keep);
    Node* drop = Node::Create("drop");
    Ref<Node> dropRef(drop);
    auto load = engine->Scenes().LoadSceneAsync("Home");
    load->SetAllowActivation(false);
    Frames(5);
    // With activation held back, progress stops at 0.9 however many frames pass; the old nodes
    // stay and the new ones cannot be found yet.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(engine->Scenes().FindNode("home"), nullptr);
    EXPECT_TRUE(dropRef);
    load->SetAllowActivation(true);
    Frames();
    EXPECT_TRUE(load->IsDone());
    Node* home = engine->Scenes().FindNode("home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetComponent<Panel>()->woke, 1);
    // Activation ends the nodes of the old scene, except those handed to KeepAcrossLoads. The Ref
    // turns false when its node dies, where a raw pointer would dangle.
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(engine->Scenes().FindNode("keep"), keep);
    EXPECT_EQ(engine->Scenes().ActiveName(), "Home");
}

TEST_F(LoaderTest, EventsKeepDataBoundCallsApartFromCodeListeners) {
    // The first binding has no "arg" and receives the invoked number; the second passes its own
    // "fixed" and ignores it. Both name "b", which stands later in the file, so targets must be
    // resolved after the nodes exist.
    assets["scenes/E"] = R"({"nodes": [{"name": "a", "Panel": {"title": "A", "onPick": [
        {"target": "b", "component": "Panel", "method": "Picked"},
        {"target": "b", "component": "Panel", "method": "Named", "arg": "fixed"}]}},
        {"name": "b", "Panel": {"title": "B"}}]})";
    ASSERT_TRUE(engine->Scenes().LoadScene("E"));
    Frames();
    auto* a = engine->Scenes().FindNode("a")->GetComponent<Panel>();
    int codeCalls = 0;
    a->onPick.AddListener([&](int n) { codeCalls += n; });
    a->onPick.Invoke(3);
    EXPECT_EQ(Panel::log, (std::vector<std::string>{"B picked 3", "B named fixed"}));
    EXPECT_EQ(codeCalls, 3);
    // Drops the code listener only. The second Invoke still runs both bound calls, so the log
    // grows from 2 to 4 while codeCalls stays 3.
    a->onPick.RemoveAllListeners();
    a->onPick.Invoke(4);
    EXPECT_EQ(codeCalls, 3);
    EXPECT_EQ(Panel::log.size(), 4u);
    Node* copy = Clone(a->GetNode());
    EXPECT_EQ(copy->GetComponent<Panel>()->onPick.ListenerCount(), 2u);
}

TEST_F(LoaderTest, SavedNodeWritesShortestFloatsAndReadsBack) {
    Node* node = Node::Create("n");
    auto* panel = node->AddComponent<Panel>();
    panel->alpha = 0.35f;
    auto json = SaveNode(*node);
    // 0.35f widened to double would print as 0.3499999940395355; the saved text must be the
    // shortest that still reads back as the same float.
    EXPECT_EQ(json["Panel"]["alpha"].dump(), "0.35");
    LoadContext ctx("saved");
    auto rebuilt = BuildNode(json, ctx);
    // The order matters: build first, then give the context its root, then run what the build put
    // off. Errors are counted last so that those from the deferred step are included.
    ctx.SetRoot(rebuilt.get());
    ctx.RunDeferred();
    EXPECT_EQ(ctx.ErrorCount(), 0);
    EXPECT_FLOAT_EQ(rebuilt->GetComponent<Panel>()->alpha, 0.35f);
}

}  // namespace
}  // namespace engine
