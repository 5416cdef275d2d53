/*
 * Flies reward icons from pooled and hand-made emitters to a balance node and checks the events,
 * the scales and what becomes of the emitter afterwards. The fixture writes a small scene and an
 * emitter template, starts the engine and then reads the controller out of the loaded scene.
 * Flights start through the controller or by calling the emitter directly, and simulated seconds
 * carry the icons to their target. Landings are observed through counters subscribed to the global
 * events or through the emitter's own callbacks, so the event subscriptions must end before the
 * counters do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/input_event.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/input_system.h"
#include "engine/ui/ui_components.h"
#include "rewards/os_rp_ctr.h"
#include "rewards/rewards_fx_registration.h"
#include "rewards/ui_rb_fly_item.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/kit_engine_fixture.h"
#include "utils/pool_components.h"

namespace {

using engine::Node;
using KluvEvents::GlobalEvent;
using KluvEvents::OSEvents;
using Tag = OSRpCtr::E_FlyItemTag;

/// A canvas drawn at twice its reference size, with the cash balance in its top corner, an effect
/// layer and the reward controller, whose pool reads the emitter template written here.
class FlyRedBagTest : public KluvUtils::KitEngineTest {
protected:
    void SetUp() override {
        // Both files have to exist before the scene is loaded, because the scene is found by name
        // and the controller's pool reads the template.
        Write(
            "templates/rewards/uiRBFlyItem.json",
            R"({"name": "uiRBFlyItem", "rect": {"size": [10, 10]}, "UIRBFlyItem": {"isPool": true, "initCacheSize": 7},
                  "children": [{"name": "bag", "rect": {"size": [50, 50]}, "Image": {}}]})");
        Write(
            "scenes/Game.json",
            R"({"nodes": [{"name": "Canvas", "Canvas": {}, "CanvasScaler": {"referenceResolution": [540, 960], "matchWidthOrHeight": 0},
                  "children": [
                    {"name": "balance", "rect": {"anchor": "top-right", "pos": [-100, -100], "size": [100, 100]}},
                    {"name": "effects", "rect": {"anchor": "stretch", "size": [0, 0]}},
                    {"name": "ctr", "OSRpCtr": {"trsRedBagRoot": "../balance", "trsEffectRoot": "../effects", "canvasGame": ".."}}]}]})");
        StartEngine();
        // The scene and the template name their components as text, so the component types are
        // registered before LoadScene has to build them.
        engine::RegisterUiDrawingComponents();
        KluvBehaviour::RegisterPoolComponents();
        RegisterRewardsFxComponents();
        ASSERT_TRUE(engine->Scenes().LoadScene("Game"));
        // Two frames run before the controller is fetched, so that the scene's objects have been
        // through their first updates.
        Seconds(2.0 / 60);
        ctr = OSRpCtr::I();
        ASSERT_NE(ctr, nullptr);
        effects = ctr->trsEffectRoot.Get();
    }
    // The listeners are registered with a static event hub and hold raw pointers to the counters.
    // Without this removal a later test's event would write to freed memory.
    void TearDown() override {
        for (auto& counter : counters) GlobalEvent::RemoveTarget(counter.get());
    }

    // Subscribes a new counter to an argument-free event. The counter's address is both the
    // listener's target, by which TearDown removes it, and the place the lambda writes to. Holding
    // it by unique_ptr keeps that address fixed when the vector grows. The caller gets a borrowed
    // pointer.
    int* Count(const char* name) {
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        GlobalEvent::AddListener<>(name, KluvEvents::GlobalDelegate<>(counter, [counter] { ++*counter; }));
        return counter;
    }

    void Fly(Tag tag) {
        ctr->FlyItem({300, 300, 0}, ctr->trsRedBagRoot->Position(), effects, "",
                     UIRBFlyItem::SpawnType::Explode, tag);
    }
    /// Emitters in flight: those placed under the effect layer.
    std::vector<Node*> Flying() const {
        // A returned emitter hangs under the pool's holder instead, so it drops out of this list
        // without any check of its state.
        std::vector<Node*> nodes;
        for (Node* child : effects->Children())
            if (child->GetComponent<UIRBFlyItem>()) nodes.push_back(child);
        return nodes;
    }

    OSRpCtr* ctr = nullptr;
    Node* effects = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(FlyRedBagTest, EachLandingIconRefreshesItsBalanceAndTheEmitterGoesBackToThePool) {
    struct Case {
        Tag tag;
        bool cash, simulated;
    };
    // The tag alone decides which balance is told: RB raises the real cash event, FRB the
    // simulated one, and Coins and Other neither.
    for (auto [tag, cash, simulated] : {Case{Tag::RB, true, false},
                                        {Tag::FRB, false, true},
                                        {Tag::Coins, false, false},
                                        {Tag::Other, false, false}}) {
        // Each pass subscribes a new pair that starts at 0. The pairs of earlier passes keep
        // counting, but their pointers are out of scope and nothing reads them.
        int* cashRefreshes = Count(OSEvents::OnFreshRealMoneyNum);
        int* simulatedRefreshes = Count(OSEvents::FRB_Refresh);
        Fly(tag);
        const std::vector<Node*> flying = Flying();
        ASSERT_EQ(flying.size(), 1u);
        Node* emitter = flying[0];
        // With at most seven icons 0.05 s apart, the last leaves at 6 x 0.05 = 0.3 s, so 1.5 s
        // lies between the last start and the first landing.
        Seconds(1.5);
        EXPECT_EQ(*cashRefreshes + *simulatedRefreshes, 0) << "no icon has landed yet";
        // Every icon has left by now (0.05 s apart) and none lands before 1.95 s.
        int icons = 0;
        // The count has to be taken in mid-flight, since the number of icons varies from flight to
        // flight and the event checks below compare against it.
        for (Node* child : emitter->Children()) icons += child->ActiveSelf() ? 1 : 0;
        Seconds(1.5);
        EXPECT_GE(icons, 5);
        EXPECT_LE(icons, 7);
        // The event comes once for each icon, not once for each flight: a flight of six RB icons
        // gives six cash refreshes.
        EXPECT_EQ(*cashRefreshes, cash ? icons : 0) << static_cast<int>(tag);
        EXPECT_EQ(*simulatedRefreshes, simulated ? icons : 0) << static_cast<int>(tag);
        EXPECT_TRUE(Flying().empty());
        EXPECT_EQ(emitter->Parent()->Name(), "uiRBFlyItem") << "back under the pool's holder";
        EXPECT_FALSE(emitter->ActiveSelf());
        // The next flight takes the same emitter again.
        Fly(Tag::Other);
        ASSERT_EQ(Flying().size(), 1u);
        EXPECT_EQ(Flying()[0], emitter);
        // Lets the extra flight land, so the next case starts with an empty effect layer and finds
        // exactly one emitter there.
        Seconds(3);
    }
}

TEST_F(FlyRedBagTest, FlightsBeyondTheCapAreSkippedUntilAnEmitterReturns) {
    int* refreshes = Count(OSEvents::OnFreshRealMoneyNum);
    // The pool holds one emitter and may make more while it has made no more than five.
    for (int i = 0; i < 8; ++i) Fly(Tag::RB);
    // One emitter at hand plus five made on demand gives 6. The last two of the eight calls start
    // nothing.
    EXPECT_EQ(Flying().size(), 6u);
    Seconds(3);
    EXPECT_TRUE(Flying().empty());
    EXPECT_GE(*refreshes, 6 * 5);
    EXPECT_LE(*refreshes, 6 * 7);
    Fly(Tag::RB);
    EXPECT_EQ(Flying().size(), 1u);
}

TEST_F(FlyRedBagTest, IconsTakeTheRewardCanvasScaleAndLandWithTheirTweensEnded) {
    Node* node = Node::Create("emitter", effects);
    // The node stays inactive until its icon child and the fields are in place, so whatever the
    // component does on activation already sees them.
    node->SetActive(false);
    Node::Create("bag", node)->SetLocalScale(glm::vec3(1.5f));
    auto* fly = node->AddComponent<UIRBFlyItem>();
    fly->isPool = true;
    // With no delay between icons all three leave inside Emit, which is why their number can be
    // checked before any time has passed.
    fly->emitTime = 0;
    node->SetActive(true);
    std::vector<Node*> icons;
    int allLanded = 0;
    fly->onAllActEnd = [&](Node*) { ++allLanded; };
    // The callback runs for each icon as it is sent out; 1.5 from the template times 2 from the
    // canvas gives the 3 expected here.
    fly->Emit({100, 100, 0}, {900, 1800, 0}, 3, 1, [&](Node* icon, int, int) {
        icons.push_back(icon);
        EXPECT_EQ(icon->LocalScale(), glm::vec3(3.f)) << "the template's scale times the canvas's 2";
    });
    ASSERT_EQ(icons.size(), 3u);
    Seconds(2.5);
    EXPECT_EQ(allLanded, 1);
    // A pooling emitter keeps its icons after they land, so these raw pointers can still be read.
    // Without pooling they would dangle, as the next test shows.
    for (Node* icon : icons) {
        EXPECT_FALSE(icon->ActiveSelf());
        EXPECT_EQ(icon->LocalScale(), glm::vec3(3.f)) << "the rest scale comes back";
        EXPECT_FALSE(engine::tween::IsTweening(icon)) << "the landing stopped every tween of the icon";
    }
}

TEST_F(FlyRedBagTest, AnEmitterThatDoesNotPoolGoesWithItsFirstLandingIcon) {
    Node* node = Node::Create("emitter", effects);
    node->SetActive(false);
    Node::Create("bag", node);
    auto* fly = node->AddComponent<UIRBFlyItem>();
    fly->isPool = false;
    node->SetActive(true);
    int landed = 0;
    fly->onActEnd = [&](Node*) { ++landed; };
    // Taken while the node is alive: the Ref turns empty when the node is destroyed, whereas the
    // raw pointer could no longer be examined.
    engine::Ref<Node> emitter(node);
    fly->Emit({100, 100, 0}, {900, 1800, 0}, 4, 1, nullptr);
    Seconds(3);
    // Four icons were sent but one landing is reported, because the first one takes the emitter
    // and the other three with it.
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(emitter) << "the emitter and the icons still flying are gone";
}

TEST_F(FlyRedBagTest, TapPositionIsCountedFromTheTopOfTheScreen) {
    engine::InputEvent move;
    move.type = engine::InputType::PointerMove;
    move.position = {540, 120};  // window pixels: the screen point (540, 1800) from the bottom left
    engine::Input().Inject(move);
    // The injected event is handled in the next frame, so one has to pass before the position is
    // read.
    Seconds(1.0 / 60);
    // The screen is 1920 high, so 1800 from the bottom becomes 1920 - 1800 = 120 from the top. The
    // same text is left in lastC.
    EXPECT_EQ(ctr->GetPosition(), "540,120");
    EXPECT_EQ(ctr->lastC, "540,120");
    move.position = {12.5f, 1900};
    engine::Input().Inject(move);
    Seconds(1.0 / 60);
    // Fractions are kept, and whole numbers are written without a decimal part.
    EXPECT_EQ(ctr->GetPosition(), "12.5,1900");
}

}  // namespace
