// The entrance routines of the shared animation helper: rest records, start states held for the
// wait, tweens that land on the rest placement, the coin tag burst and the stamp.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_kit/tweens/amn_common.h"
#include "utils/pool_easy.h"

namespace {

using engine::Node;

// An empty component to start routines on. It sits on a node of its own, so a routine goes on
// while the node it animates is hidden.
class Host : public engine::Component {};

class TweenRoutinesTest : public engine::SceneTest {
protected:
    TweenRoutinesTest() {
        host = Node::Create("host")->AddComponent<Host>();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink holds `this`, so it has to go before `errors` is destroyed; a line logged later
    // would write into a dead fixture.
    ~TweenRoutinesTest() override { engine::Log::SetSink({}); }

    AmnCommon& amn = AmnCommon::I();
    Host* host;
    std::vector<std::string> errors;
};

// The tolerance bounds the length of the whole difference, not each axis: 0.0008 off on two axes
// is about 0.00113 and fails the default.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what,
                float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(TweenRoutinesTest, TheFirstRecordOfANodeStays) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    a->SetLocalPosition({1, 2, 0});
    EXPECT_EQ(amn.GetInitLocalPos(a), glm::vec3(1, 2, 0)) << "no record: where it is now";
    EXPECT_EQ(amn.GetPosOffset(a, b), glm::vec3(0.f)) << "no records: no offset";
    amn.RecordInitTransformInformation(a);
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale(glm::vec3(3.f));
    // The node now stands at (5, 5, 0) with scale 3. If this second call replaced the record, a
    // routine replayed in mid-motion would take that moment for the rest placement.
    amn.RecordInitTransformInformation(a);
    EXPECT_EQ(amn.GetInitLocalPos(a), glm::vec3(1, 2, 0));
    EXPECT_EQ(amn.mScale.at(a->InstanceId()), glm::vec3(1.f));
    EXPECT_EQ(amn.GetPosOffset(a, b), glm::vec3(0.f)) << "one record missing";
    b->SetLocalPosition({4, -2, 0});
    amn.RecordInitLocalPos(b);
    // The offset is the second record minus the first, (4, -2, 0) - (1, 2, 0), and ignores that
    // `a` now stands at (5, 5, 0).
    EXPECT_EQ(amn.GetPosOffset(a, b), glm::vec3(3, -4, 0));
}

TEST_F(TweenRoutinesTest, RoutinesHoldTheStartStateHiddenThenTweenToTheEnd) {
    struct Case {
        // `routine` is a factory because the node it animates is not created until the loop runs.
        std::string name;
        std::function<engine::Routine(Node*)> routine;
        glm::vec3 startPos, startScale, endPos, endScale;
    };
    const glm::vec3 rest{10, 20, 0};
    // At (17, 27, 0) the node is off its record, so a move by record that ends at `rest` must have
    // read the record. The routine that scales by record has to leave the node here.
    const glm::vec3 left = rest + glm::vec3(7, 7, 0);  // where a recorded node was left
    const std::vector<Case> cases = {
        {"MoveLocal",
         [&](Node* n) { return amn.MoveLocal(n, {0, 0, 0}, {5, 0, 0}, 0.5f, engine::Ease::Linear); },
         {0, 0, 0},
         {1, 1, 1},
         {5, 0, 0},
         {1, 1, 1}},
        {"MoveLocalOffsetByRecord",
         [&](Node* n) { return amn.MoveLocalOffsetByRecord(n, {0, 100, 0}, 0.5f, engine::Ease::OutBack); },
         rest + glm::vec3(0, 100, 0),
         {1, 1, 1},
         rest,
         {1, 1, 1}},
        {"ScaleLocal",
         [&](Node* n) { return amn.ScaleLocal(n, {0, 0, 0}, {2, 2, 2}, 0.5f, engine::Ease::OutQuad); },
         rest,
         {0, 0, 0},
         rest,
         {2, 2, 2}},
        {"ScaleLocalOffsetByRecord",
         [&](Node* n) { return amn.ScaleLocalOffsetByRecord(n, 0.5f, 0.5f, engine::Ease::Linear); },
         left,
         {0.5f, 0.5f, 0.5f},
         left,
         {1, 1, 1}},
        {"MoveScaleLocal",
         [&](Node* n) {
             return amn.MoveScaleLocal(n, {0, 0, 0}, {1, 1, 0}, {3, 3, 3}, {2, 2, 2}, 0.5f,
                                       engine::Ease::Linear);
         },
         {0, 0, 0},
         {3, 3, 3},
         {1, 1, 0},
         {2, 2, 2}},
        {"MoveScaleLocalByRecord",
         [&](Node* n) { return amn.MoveScaleLocalByRecord(n, {-50, 0, 0}, 2.f, 0.5f, engine::Ease::InQuad); },
         rest + glm::vec3(-50, 0, 0),
         {2, 2, 2},
         rest,
         {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Node* node = Node::Create(c.name);
        node->SetLocalPosition(rest);
        amn.RecordInitTransformInformation(node);
        node->SetLocalPosition(left);
        // The case's name picks its set-up: without "Record" in it the node goes back to `rest`. A
        // new case that relies on a record must carry that word.
        if (c.name.find("Record") == std::string::npos) node->SetLocalPosition(rest);
        // The routine runs up to its first wait inside this call, so the start state can be
        // checked before any frame.
        host->StartRoutine(c.routine(node));
        EXPECT_FALSE(node->ActiveSelf()) << c.name << " hides the node for the wait";
        ExpectNear(node->LocalPosition(), c.startPos, c.name + " start position");
        ExpectNear(node->LocalScale(), c.startScale, c.name + " start scale");
        Frames(1);
        EXPECT_TRUE(node->ActiveSelf()) << c.name << " shows it after a frame";
        // A frame is 1/60 s, so 40 of them take about 0.67 s and outlast the 0.5 s tween.
        Frames(40);
        ExpectNear(node->LocalPosition(), c.endPos, c.name + " end position");
        ExpectNear(node->LocalScale(), c.endScale, c.name + " end scale");
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(TweenRoutinesTest, CallbacksRunOnceWhenTheMotionEnds) {
    Node* node = Node::Create("panel");
    amn.RecordInitTransformInformation(node);
    int moved = 0, scaled = 0, faded = 0;
    host->StartRoutine(
        amn.MoveLocalOffsetByRecord(node, {0, 1, 0}, 0.5f, engine::Ease::Linear, 0.001f, [&] { ++moved; }));
    host->StartRoutine(
        amn.ScaleLocalOffsetByRecord(node, 2, 0.5f, engine::Ease::Linear, 0.001f, [&] { ++scaled; }));
    auto* group = Node::Create("group")->AddComponent<engine::CanvasGroup>();
    host->StartRoutine(
        amn.FadeCanvasGroup(group, 0, 1, 0.5f, engine::Ease::Linear, 0.001f, [&] { ++faded; }));
    EXPECT_EQ(group->Alpha(), 0.f);
    // 20 frames are 0.33 s of the 0.5 s motion. The counters cannot fall below zero, so a zero sum
    // means that none of the three callbacks has run.
    Frames(20);
    EXPECT_EQ(moved + scaled + faded, 0) << "not before the end";
    Frames(20);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(faded, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
}

TEST_F(TweenRoutinesTest, ScaleWithoutActiveLeavesTheNodeAsItWas) {
    for (bool active : {true, false}) {
        Node* node = Node::Create("icon");
        node->SetActive(active);
        // The closing `false` turns off both the hiding for the wait and the showing after it.
        host->StartRoutine(
            amn.ScaleLocal(node, {0, 0, 0}, {1, 1, 1}, 0.2f, engine::Ease::Linear, 0.001f, false));
        // Checking before each frame makes the first pass look at the moment right after the
        // start, when the default would have hidden the node. The 20 frames also cover the 0.2 s
        // tween.
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(node->ActiveSelf(), active);
            Frames(1);
        }
        ExpectNear(node->LocalScale(), glm::vec3(1.f), "scaled while inactive too");
    }
}

TEST_F(TweenRoutinesTest, AMissingRecordWaitsOneFrameThenGivesUp) {
    Node* late = Node::Create("late");
    late->SetLocalPosition({0, 5, 0});
    Node* never = Node::Create("never");
    never->SetLocalPosition({0, 5, 0});
    never->SetLocalScale(glm::vec3(2.f));
    host->StartRoutine(amn.MoveLocalOffsetByRecord(late, {0, 10, 0}, 0.1f, engine::Ease::Linear));
    host->StartRoutine(amn.MoveScaleLocalByRecord(never, {0, 10, 0}, 3, 0.1f, engine::Ease::Linear));
    host->StartRoutine(amn.ScaleLocalOffsetByRecord(never, 3, 0.1f, engine::Ease::Linear));
    // The errors come as soon as the routines start, in start order. MoveScaleLocalByRecord lacks
    // both records yet reports the position alone, so `never` gets one line from each of its two
    // routines.
    EXPECT_EQ(errors, (std::vector<std::string>{"not containsNodePos == late", "not containsNodePos == never",
                                                "not containsNodeScale == never"}));
    // `late` has not been moved yet, so this records (0, 5, 0). After the frame the routine looks
    // again, finds the record and puts the node at 5 + 10 = 15.
    amn.RecordInitLocalPos(late);  // made meanwhile
    Frames(1);
    EXPECT_EQ(late->LocalPosition(), glm::vec3(0, 15, 0)) << "goes on once the record exists";
    EXPECT_FALSE(late->ActiveSelf());
    Frames(20);
    ExpectNear(late->LocalPosition(), {0, 5, 0}, "late lands on its record");
    EXPECT_TRUE(never->ActiveSelf());
    EXPECT_EQ(never->LocalPosition(), glm::vec3(0, 5, 0)) << "untouched";
    EXPECT_EQ(never->LocalScale(), glm::vec3(2.f)) << "untouched";
    EXPECT_EQ(errors.size(), 3u) << "reported once each";
}

TEST_F(TweenRoutinesTest, FadesKeepTheColourAndChangeOnlyItsAlpha) {
    Node* node = Node::Create("pic");
    auto* image = node->AddComponent<engine::UiImage>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    host->StartRoutine(amn.FadeImageWithActive(image, 0.f, 0.8f, 0.3f, engine::Ease::Linear));
    EXPECT_EQ(image->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.f));
    EXPECT_FALSE(node->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(node->ActiveSelf());
    Frames(30);
    EXPECT_NEAR(image->Color().a, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(image->Color().r, 0.2f);

    host->StartRoutine(amn.FadeImage(image, 1.f, 0.f, 0.3f, engine::Ease::Linear));
    EXPECT_TRUE(node->ActiveSelf()) << "a plain fade never hides";
    Frames(31);
    EXPECT_NEAR(image->Color().a, 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(image->Color().b, 0.6f);
}

// Provides what a burst needs: a pool node under the name in kCoinTagPool, holding a coin with a
// transparent image, a layer for the tags to fly on and a sound player that writes down its calls.
class CoinBurstTest : public TweenRoutinesTest {
protected:
    CoinBurstTest() {
        pool = Node::Create(std::string(AmnCommon::kCoinTagPool));
        Node* coin = Node::Create("coin", pool);
        coin->AddComponent<engine::UiImage>()->SetColor({1, 1, 1, 0});
        pool->AddComponent<KluvBehaviour::BhvEasyPool>()->initCacheSize = 1;
        parent = Node::Create("flyLayer");
        AmnCommon::SetSoundPlayer([this](std::string_view name, float volume, bool once) {
            // to_string gives the volume six decimals, so full volume reads "CoinFly 1.000000
            // once".
            sounds.push_back(std::string(name) + " " + std::to_string(volume) + (once ? " once" : ""));
        });
    }
    /// Tags flying under the layer.
    size_t Flying() const {
        size_t n = 0;
        // A bool adds 1 for an active child, so a tag stops counting when it is switched off as
        // well as when it leaves the layer.
        for (Node* child : parent->Children()) n += child->ActiveSelf();
        return n;
    }

    Node* pool;
    Node* parent;
    std::vector<std::string> sounds;
};

TEST_F(CoinBurstTest, ABurstFliesItsTagsWithOneSoundAndReturnsThem) {
    amn.FlyTag(0, {0, 0, 0}, {5, 5, 0}, parent, {1, 1, 0}, host);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(sounds, std::vector<std::string>{"CoinFly 1.000000 once"}) << "an empty burst still sounds";

    amn.FlyTag(3, {0, 0, 0}, {5, 5, 0}, parent, {1, 1, 0}, host, E_CoinType::Coin, 0.5f);
    EXPECT_EQ(sounds.size(), 2u);
    ASSERT_EQ(Flying(), 3u);
    for (Node* tag : parent->Children()) {
        EXPECT_EQ(tag->LocalScale(), glm::vec3(0.5f));
        EXPECT_EQ(tag->Position(), glm::vec3(0.f)) << "every tag starts at the burst's centre";
    }
    Frames(60 * 2);
    EXPECT_EQ(Flying(), 0u) << "back in the pool after 0.4 + 1.1 s";
}

TEST_F(CoinBurstTest, ATagFliesOutAlongItsCurveFadesAndGoesHome) {
    Node* tag = pool->GetComponent<KluvBehaviour::BhvEasyPool>()->Get();
    tag->SetParent(parent, true);
    auto* image = tag->GetComponent<engine::UiImage>();
    const glm::vec3 centre{0, 0, 0}, start{1, 0, 0}, aim{6, 8, 0};
    // The last argument is the timeRate. The way out ends at 0.4 s, but the curve begins at 0.4 x
    // 2 = 0.8 s, so the tag rests at `start` in between.
    host->StartRoutine(amn.ActBezier(tag, centre, start, aim, E_CoinType::Coin, 2));
    EXPECT_EQ(tag->Position(), centre);
    Frames(25);  // 0.42 s
    ExpectNear(tag->Position(), start, "out at its start after 0.4 s");
    EXPECT_NEAR(image->Color().a, 1.f, 1e-4f);
    Frames(21);  // 0.77 s, just before 0.4 x timeRate
    ExpectNear(tag->Position(), start, "waits for the curve");
    // 25 + 21 + 38 = 84 frames make 1.4 s; less the 0.8 s before the curve, that is 0.6 s.
    Frames(38);  // 0.6 s into the curve
    EXPECT_NEAR(image->Color().a, 1.f, 1e-4f) << "no fade before 0.7 s";
    EXPECT_GT(glm::distance(tag->Position(), start), 1.f);
    Frames(27);  // 1.05 s
    EXPECT_NEAR(image->Color().a, 0.3f, 1e-4f);
    // At 1.05 s of a 1.1 s curve the tag may still be a little short, hence 0.6 in place of the
    // default tolerance.
    ExpectNear(tag->Position(), aim, "at the aim at the end of the curve", 0.6f);
    EXPECT_EQ(tag->Position().z, 0.f);
    EXPECT_TRUE(tag->ActiveSelf());
    Frames(5);  // 1.13 s
    EXPECT_FALSE(tag->ActiveSelf()) << "a coin tag goes back to its pool";
    EXPECT_EQ(tag->Parent(), pool);
}

TEST_F(CoinBurstTest, AMoneyTagStaysAndNoPoolMeansNoFlight) {
    Node* tag = Node::Create("note", parent);
    // This tag has no image and does not come from the pool. The 120 frames below are 2 s, longer
    // than the 1.5 s flight, so a return would have happened by then.
    host->StartRoutine(amn.ActBezier(tag, {0, 0, 0}, {1, 1, 0}, {3, 3, 0}, E_CoinType::Money));
    Frames(120);
    EXPECT_TRUE(tag->ActiveSelf());
    EXPECT_EQ(tag->Parent(), parent);

    engine::DestroyImmediate(pool);
    amn.FlyTag(4, {0, 0, 0}, {5, 5, 0}, parent, {1, 1, 0}, host);
    EXPECT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(TweenRoutinesTest, StampDropsFromAboveLeftAtTwoAndAHalfTimesItsSize) {
    Node* stamp = Node::Create("stamp");
    stamp->SetPosition({10, 10, 0});
    stamp->SetLocalScale(glm::vec3(2.f));
    stamp->SetActive(false);
    EXPECT_FLOAT_EQ(amn.ActSigned(stamp), 0.35f);
    EXPECT_TRUE(stamp->ActiveSelf());
    // The start lies (-36, +100) from the stamp's place at (10, 10), and its scale of 2 becomes 2
    // x 2.5 = 5, all before the call returns.
    EXPECT_EQ(stamp->Position(), glm::vec3(-26, 110, 0));
    EXPECT_EQ(stamp->LocalScale(), glm::vec3(5.f));
    Frames(10);
    EXPECT_LT(stamp->Position().y, 110.f);
    Frames(20);
    ExpectNear(stamp->Position(), {10, 10, 0}, "landed");
    ExpectNear(stamp->LocalScale(), glm::vec3(2.f), "its own size");
    // The count is not tied to one node. This test tweens nothing but the stamp, so zero means
    // that its tweens have ended.
    EXPECT_EQ(engine::tween::ActiveCount(), 0u) << "nothing left running on the stamp";
}

}  // namespace
