/*
 * Sends copies of a template node from a start to a target and checks when they burst, land, are
 * stored for reuse or take the emitter with them. Emitter builds the component with a coin as its
 * template, Emit starts the flight, and Seconds moves the simulated time on. Callbacks count the
 * copies sent and landed, and the positions and the pool's stack show the rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/scene_fixture.h"
#include "engine/tween/tweens.h"
#include "ui_kit/fly/fly_components.h"
#include "ui_kit/fly/fly_item.h"

namespace KluvUI {
namespace {

using engine::Node;

class FlyItemTest : public engine::SceneTest {
protected:
    FlyItemTest() { RegisterUiKitFlyComponents(); }

    // The template and the fields are set before the node wakes. With initCacheSize 0 no copies
    // are made in advance, so whatever lies in the stack later has flown.
    template <class T>
    T* Emitter(bool pool) {
        Node* node = Node::Create("emitter");
        node->SetActive(false);
        Node::Create("coin", node)->SetLocalScale(glm::vec3(2));
        auto* emitter = node->AddComponent<T>();
        emitter->isPool = pool;
        emitter->initCacheSize = 0;
        node->SetActive(true);
        return emitter;
    }
    // Rounds instead of cutting off, so a product just below a whole number does not lose a frame.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(FlyItemTest, InactiveEmitterOrZeroCountSendsNothing) {
    auto* fly = Emitter<UIFlyItem>(true);
    int emitted = 0;
    fly->GetNode()->SetActive(false);
    fly->Emit({0, 0, 0}, {100, 0, 0}, 3, 0.5f, [&](Node*, int, int) { ++emitted; });
    // The emitter is active again before time passes, so copies held back by the first call would
    // show up in emitted.
    fly->GetNode()->SetActive(true);
    EXPECT_EQ(emitted, 0);
    fly->Emit({0, 0, 0}, {100, 0, 0}, 0, 0.5f, [&](Node*, int, int) { ++emitted; });
    Seconds(1);
    EXPECT_EQ(fly->emitCount, 0);
    EXPECT_EQ(emitted, 0);
}

TEST_F(FlyItemTest, ExplodeBurstsOverAFullCircleThenLandsAndIsStored) {
    auto* fly = Emitter<UIFlyItem>(true);
    fly->spawnType = FlySpawn::Explode;
    fly->moveType = FlyMove::Liner;
    // Equal radii take the chance out of the burst distance, so the burst points can be checked
    // exactly.
    fly->radiusMin = fly->radiusMax = 100;
    fly->emitTime = 0;
    fly->moveDelayTime = 1;
    std::vector<Node*> copies;
    int ended = 0, allEnded = 0;
    fly->onActEnd = [&](Node*) { ++ended; };
    fly->onAllActEnd = [&](Node*) { ++allEnded; };
    fly->Emit({500, 500, 0}, {0, 0, 0}, 4, 1, [&](Node* copy, int, int) { copies.push_back(copy); });
    ASSERT_EQ(copies.size(), 4u) << "emitTime 0 takes every copy in one frame";
    Seconds(0.1);
    // The bursts take 0.1 to 0.5 s: by 0.55 s each copy waits at its burst point.
    Seconds(0.45);
    // Four copies share the full circle at 360 / 4 = 90 degrees each, 100 away from (500, 500).
    const glm::vec3 expected[] = {{600, 500, 0}, {500, 600, 0}, {400, 500, 0}, {500, 400, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::length(copies[i]->Position() - expected[i]), 0.5f) << i;
    // A burst of up to 0.5 s, a wait of 1 s and a flight of 1 s make 2.5 s at most; the clock
    // stands at 2.75 s afterwards.
    Seconds(2.2);
    EXPECT_EQ(ended, 4);
    EXPECT_EQ(allEnded, 1);
    EXPECT_EQ(fly->stack.size(), 4u);
    for (Node* copy : copies) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->LocalScale(), glm::vec3(2)) << "the recorded scale comes back";
    }
}

TEST_F(FlyItemTest, ACopyTakenElsewhereMidFlightIsNotTouchedByTheOldFlight) {
    auto* fly = Emitter<UIFlyItem>(true);
    fly->emitTime = 0;
    Node* copy = nullptr;
    int ended = 0;
    fly->onActEnd = [&](Node*) { ++ended; };
    fly->Emit({0, 0, 0}, {300, 0, 0}, 1, 1, [&](Node* c, int, int) { copy = c; });
    Seconds(0.5);
    fly->Put(copy);  // back in the pool: its tweens end
    // The pool holds just this one copy, so Get must hand out the same node. Two more seconds
    // would let a surviving tween move it, and a cancelled flight must not report a landing.
    Node* again = fly->Get();
    ASSERT_EQ(again, copy);
    again->SetPosition({-50, -50, 0});
    Seconds(2);
    EXPECT_EQ(again->Position(), glm::vec3(-50, -50, 0));
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(ended, 0);
}

TEST_F(FlyItemTest, WorldEmitterWithoutPoolGoesWithItsFirstLandedCopy) {
    auto* fly = Emitter<FlyItem>(false);
    fly->moveType = FlyMove::JumpToByPath;
    // The reference turns false once the node is destroyed. The first landing destroys the
    // emitter, so fly must not be used after the frames, and only one of the three copies reports
    // its end.
    engine::Ref<Node> emitter(fly->GetNode());
    int ended = 0;
    fly->onActEnd = [&](Node*) { ++ended; };
    fly->Emit({0, 0, 0}, {3, 0, 0}, 3, 0.5f, nullptr);
    Seconds(3);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace KluvUI
