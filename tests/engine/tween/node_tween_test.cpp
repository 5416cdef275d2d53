/*
 * Plays tweens on a node's position, scale, rotation and rect, and compares the values on the way
 * and at the end with ones worked out by hand. Most tests run a table of cases through one loop.
 * Time moves either by whole frames, to watch what a running tween does, or by Goto and Complete,
 * to land on an exact moment; linear easing is set where a value halfway must be predictable.
 */
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

// Gives the tests a node under a parent that is both moved and scaled, so a tween that mixed up
// world and local space would miss its expected values.
class NodeTweenTest : public TweenTest {
protected:
    // The members below are initialised before this body runs. The node's world position becomes
    // 10 + 2*1, 20 + 2*2, 0 + 2*3, which is (12, 24, 6).
    NodeTweenTest() {
        parent->SetPosition({10, 20, 0});
        parent->SetLocalScale({2, 2, 2});
        parent->EnsureRect().SetSizeDelta({400, 300});
        node->SetLocalPosition({1, 2, 3});
    }
    // The parent must stay declared before the node, because the node's initialiser uses it.
    Node* parent = Node::Create("parent");
    Node* node = Node::Create("node", parent);

    // The dot product of two unit quaternions is the cosine of half the angle between them. The
    // absolute value is taken because q and -q are the same rotation, and the cap at 1 keeps a
    // rounding excess from making acos return NaN. A quarter turn against none gives 0.7071, so 45
    // degrees, doubled to 90.
    static float AngleBetween(const glm::quat& a, const glm::quat& b) {
        return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
    }
};

TEST_F(NodeTweenTest, EachPropertyTweenReachesItsEndValue) {
    struct Case {
        std::string name;
        std::function<Tween(Node*)> make;
        std::function<glm::vec3(Node*)> read;
        glm::vec3 expected;
    };
    auto world = [](Node* n) { return n->Position(); };
    auto local = [](Node* n) { return n->LocalPosition(); };
    auto scale = [](Node* n) { return n->LocalScale(); };
    // Rect values have two components; a z of 0 lets them share the vec3 comparison.
    auto anchored = [](Node* n) { return glm::vec3(n->Rect()->AnchoredPosition(), 0); };
    auto size = [](Node* n) { return glm::vec3(n->Rect()->SizeDelta(), 0); };
    // Tweens of one axis must leave the others at their start. MoveX therefore expects (4, 24, 6),
    // from the world start (12, 24, 6), while LocalMoveX expects (4, 2, 3), from the local one.
    const std::vector<Case> cases = {
        {"Move", [](Node* n) { return tween::Move(n, {4, 5, 6}, 0.3f); }, world, {4, 5, 6}},
        {"MoveX", [](Node* n) { return tween::MoveX(n, 4, 0.3f); }, world, {4, 24, 6}},
        {"MoveY", [](Node* n) { return tween::MoveY(n, 4, 0.3f); }, world, {12, 4, 6}},
        {"MoveZ", [](Node* n) { return tween::MoveZ(n, 4, 0.3f); }, world, {12, 24, 4}},
        {"MoveLocal", [](Node* n) { return tween::MoveLocal(n, {4, 5, 6}, 0.3f); }, local, {4, 5, 6}},
        {"LocalMoveX", [](Node* n) { return tween::LocalMoveX(n, 4, 0.3f); }, local, {4, 2, 3}},
        {"LocalMoveY", [](Node* n) { return tween::LocalMoveY(n, 4, 0.3f); }, local, {1, 4, 3}},
        {"Scale", [](Node* n) { return tween::Scale(n, {2, 3, 4}, 0.3f); }, scale, {2, 3, 4}},
        {"ScaleUniform", [](Node* n) { return tween::Scale(n, 0.5f, 0.3f); }, scale, {0.5f, 0.5f, 0.5f}},
        {"ScaleX", [](Node* n) { return tween::ScaleX(n, 3, 0.3f); }, scale, {3, 1, 1}},
        {"ScaleY", [](Node* n) { return tween::ScaleY(n, 3, 0.3f); }, scale, {1, 3, 1}},
        {"AnchorPos", [](Node* n) { return tween::AnchorPos(n, {30, -40}, 0.3f); }, anchored, {30, -40, 0}},
        {"AnchorPosX", [](Node* n) { return tween::AnchorPosX(n, 30, 0.3f); }, anchored, {30, 0, 0}},
        {"AnchorPosY", [](Node* n) { return tween::AnchorPosY(n, 30, 0.3f); }, anchored, {0, 30, 0}},
        {"SizeDelta", [](Node* n) { return tween::SizeDelta(n, {50, 60}, 0.3f); }, size, {50, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::Create(c.name, parent);
        n->SetLocalPosition({1, 2, 3});
        // Only these cases get a rect. It is zeroed so that the axis a tween does not touch has a
        // known value, such as the 0 in AnchorPosX's (30, 0, 0).
        if (c.name.starts_with("Anchor") || c.name == "SizeDelta") {
            n->EnsureRect().SetSizeDelta({0, 0});
            n->Rect()->SetAnchoredPosition({0, 0});
        }
        Tween t = c.make(n);
        // Nine of the 18 frames have passed, so a tween that jumped straight to its end would be
        // caught here.
        Run(0.15);
        EXPECT_FALSE(Near(c.read(n), c.expected));
        Run(0.2);
        EXPECT_TRUE(Near(c.read(n), c.expected)) << c.read(n);
        EXPECT_FALSE(t.IsActive());
    }
    EXPECT_FALSE(tween::AnchorPos(node, {1, 1}, 1).IsActive());  // no rect: nothing to move
}

TEST_F(NodeTweenTest, RotateModesTakeTheShortWayTheLongWayOrAdd) {
    using detail::QuatFromEuler;
    // The end alone can't tell the modes apart, as the first two finish in the same orientation;
    // the value at half time shows which way the node turned.
    struct Case {
        RotateMode mode;
        glm::vec3 degrees;
        glm::quat atHalf, atEnd;
    };
    const glm::quat tilted = QuatFromEuler({90, 0, 0});
    // From no rotation to 270 degrees the short way is -90, so Fast is at -45 halfway, while
    // FastBeyond360 goes the long way through 135. Adding a full 360 passes 180 and ends where it
    // began.
    for (auto [mode, degrees, half, end] : {
             Case{RotateMode::Fast, {0, 0, 270}, QuatFromEuler({0, 0, -45}), QuatFromEuler({0, 0, 270})},
             {RotateMode::FastBeyond360, {0, 0, 270}, QuatFromEuler({0, 0, 135}), QuatFromEuler({0, 0, 270})},
             {RotateMode::LocalAxisAdd, {0, 0, 360}, QuatFromEuler({0, 0, 180}), QuatFromEuler({0, 0, 0})},
         }) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The glm constructor takes w first, so this is the identity rotation.
        node->SetLocalRotation(glm::quat(1, 0, 0, 0));
        Tween t = tween::LocalRotate(node, degrees, 1, mode).SetEase(Ease::Linear);
        t.Goto(0.5f);
        EXPECT_LT(AngleBetween(node->LocalRotation(), half), 0.05f);
        t.Complete();
        EXPECT_LT(AngleBetween(node->LocalRotation(), end), 0.05f);
    }
    // Adding about the world axes or the node's own ones differs once the node is tilted.
    node->SetLocalRotation(tilted);
    tween::LocalRotate(node, {0, 0, 90}, 1, RotateMode::WorldAxisAdd).Complete();
    // A turn about a world axis multiplies from the left, one about the node's own axis from the
    // right, as below. The parent has no rotation, so the node's world and local rotations agree
    // here.
    EXPECT_LT(AngleBetween(node->Rotation(), QuatFromEuler({0, 0, 90}) * tilted), 0.05f);
    node->SetLocalRotation(tilted);
    tween::Rotate(node, {0, 0, 90}, 1, RotateMode::LocalAxisAdd).Complete();
    EXPECT_LT(AngleBetween(node->LocalRotation(), tilted * QuatFromEuler({0, 0, 90})), 0.05f);

    // The point lies 5 units straight above the node in world space, so the forward axis must turn
    // from its tilted start to (0, 1, 0).
    tween::LookAt(node, node->Position() + glm::vec3(0, 5, 0), 0.5f);
    Run(0.6);
    EXPECT_TRUE(Near(node->Forward(), {0, 1, 0}));
}

TEST_F(NodeTweenTest, PunchesAndShakesSwingWithinTheirStrengthAndComeToRest) {
    enum Channel { Position, Scale, Rotation };
    struct Case {
        std::string name;
        Channel channel;
        float bound;  // the largest swing the tween may make, in units or degrees
        std::function<Tween(Node*)> make;
    };
    // A copy of these options is captured by the harmonic case.
    ShakeOptions harmonic;
    harmonic.mode = ShakeRandomness::Harmonic;
    // Where a shake takes one strength for several axes, the bound is the diagonal. Shaking x and
    // y by 0.5 allows 0.5 * sqrt(2), about 0.707, and scaling three axes by 0.2 allows about
    // 0.346.
    const std::vector<Case> cases = {
        {"PunchPosition", Position, 1, [](Node* n) { return tween::PunchPosition(n, {0, 1, 0}, 0.5f); }},
        {"PunchScale", Scale, 0.3f, [](Node* n) { return tween::PunchScale(n, {0.3f, 0, 0}, 0.5f); }},
        {"PunchRotation", Rotation, 30, [](Node* n) { return tween::PunchRotation(n, {0, 0, 30}, 0.5f); }},
        {"ShakePosition", Position, 0.5f * std::sqrt(2.f),
         [](Node* n) { return tween::ShakePosition(n, 0.5f, 0.5f); }},
        {"ShakeHarmonic", Position, 0.5f * std::sqrt(2.f),
         [harmonic](Node* n) { return tween::ShakePosition(n, 0.5f, 0.5f, harmonic); }},
        {"ShakeRotation", Rotation, 20, [](Node* n) { return tween::ShakeRotation(n, 0.5f, 20.f); }},
        {"ShakeScale", Scale, 0.2f * std::sqrt(3.f),
         [](Node* n) { return tween::ShakeScale(n, 0.5f, 0.2f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pose is set anew for each case, and away from the defaults, so coming to rest means
        // returning to the start and not to zero or one.
        node->SetLocalPosition({1, 2, 3});
        node->SetLocalScale({2, 2, 2});
        node->SetLocalEulerAngles({0, 0, 10});
        const glm::vec3 position = node->LocalPosition(), scale = node->LocalScale();
        const glm::quat rotation = node->LocalRotation();
        Tween t = c.make(node);
        float widest = 0;
        // The handle turns inactive once the tween has completed, which ends the loop.
        while (t.IsActive()) {
            Frames();
            // The swing is the distance from the start pose in the channel under test, in units
            // for position and scale and in degrees for rotation.
            float swing = c.channel == Position ? glm::distance(node->LocalPosition(), position)
                          : c.channel == Scale  ? glm::distance(node->LocalScale(), scale)
                                                : AngleBetween(node->LocalRotation(), rotation);
            widest = std::max(widest, swing);
            EXPECT_EQ(node->LocalPosition().z, 3.f);  // nothing here moves along z
        }
        // A tween that hardly moved would pass the upper bound, so at least 30 percent of it is
        // required: 9 degrees for the rotation punch of 30.
        EXPECT_GT(widest, 0.3f * c.bound);
        EXPECT_LE(widest, c.bound * 1.001f);
        // All three properties are compared, so a tween that disturbed a channel other than its
        // own fails too.
        EXPECT_TRUE(Near(node->LocalPosition(), position, 1e-5f));
        EXPECT_TRUE(Near(node->LocalScale(), scale, 1e-5f));
        EXPECT_LT(AngleBetween(node->LocalRotation(), rotation), 0.01f);
    }
}

TEST_F(NodeTweenTest, PunchWithoutElasticityStaysOnItsSideAndSnappingShakesByWholeUnits) {
    // Whole coordinates matter for the second half: a shake by whole units stays on whole numbers
    // only if it starts on them.
    node->SetLocalPosition({1, 2, 0});
    // The last argument, 0, is the elasticity. The punch goes up from y = 2 and must not swing
    // below it, apart from rounding.
    Tween punch = tween::PunchPosition(node, {0, 1, 0}, 0.5f, 10, 0);
    while (punch.IsActive()) {
        Frames();
        EXPECT_GE(node->LocalPosition().y, 2 - 1e-5f);
    }
    ShakeOptions snapped;
    snapped.snapping = true;
    Tween shake = tween::ShakePosition(node, 0.5f, 5, snapped);
    while (shake.IsActive()) {
        Frames();
        glm::vec3 p = node->LocalPosition();
        EXPECT_EQ(p, glm::round(p));
    }
}

TEST_F(NodeTweenTest, JumpsEndAtTheEndAndPeakAtThePower) {
    struct Case {
        float power;
        int jumps;
    };
    for (auto [power, jumps] : {Case{2, 1}, {1.5f, 2}, {-1, 1}}) {
        SCOPED_TRACE(power);
        Node* n = Node::Create("jumper");
        n->SetPosition({0, 1, 0});
        // Start and end are both at height 1, so any difference from 1 comes from the jump itself.
        Tween t = tween::Jump(n, {4, 1, 0}, power, jumps, 1).SetEase(Ease::Linear);
        float highest = 1, lowest = 1;
        int peaks = 0;
        // The two previous heights. A peak is counted when the middle one of three successive
        // samples is higher than both its neighbours.
        float before = 1, last = 1;
        while (t.IsActive()) {
            Frames();
            float y = n->Position().y;
            if (last > before && last > y) ++peaks;
            highest = std::max(highest, y), lowest = std::min(lowest, y);
            before = last, last = y;
        }
        EXPECT_TRUE(Near(n->Position(), {4, 1, 0}));
        // A negative power dips instead: with -1 the lowest point is 0, and 0 - 1 gives -1 to
        // compare with the power.
        float top = power > 0 ? highest - 1 : lowest - 1;
        // Frames may miss the exact top, hence the slack of 2 percent, 0.04 for a power of 2.
        EXPECT_NEAR(top, power, 0.02f * std::abs(power));
        // A dip falls and rises again without a local maximum, so peaks are counted for upward
        // jumps only.
        if (power > 0) EXPECT_EQ(peaks, jumps);
    }
}

TEST_F(NodeTweenTest, CatmullRomPathPassesThroughEveryWaypoint) {
    Node* n = Node::Create("flier");
    const std::vector<glm::vec3> waypoints = {{2, 2, 0}, {4, 0, 1}, {6, 3, 0}};
    Tween t = tween::Path(n, waypoints, 3).SetEase(Ease::Linear);
    // The start value is far above any distance on this path, so the first sample replaces it.
    std::vector<float> nearest(waypoints.size(), 1e9f);
    std::vector<glm::vec3> samples;
    // The path is a little under 10 units long, so 3000 steps are about 0.003 apart and some
    // sample must fall within the 0.01 allowed around a waypoint.
    for (int i = 0; i <= 3000; ++i) {
        t.Goto(3.f * static_cast<float>(i) / 3000);
        samples.push_back(n->Position());
        for (size_t w = 0; w < waypoints.size(); ++w)
            nearest[w] = std::min(nearest[w], glm::distance(n->Position(), waypoints[w]));
    }
    for (size_t w = 0; w < waypoints.size(); ++w) EXPECT_LT(nearest[w], 0.01f) << w;
    EXPECT_EQ(n->Position(), waypoints.back());
    // A curve, not the straight lines: halfway to the first point it bulges off the diagonal.
    glm::vec3 mid = samples[samples.size() / 12];
    // On the straight line from the origin to (2, 2, 0) x equals y, so their difference shows how
    // far the curve leaves it.
    EXPECT_GT(std::abs(mid.x - mid.y), 0.05f);
    // Equal time covers about equal distance.
    float shortest = 1e9f, longest = 0;
    // Samples are compared ten apart, 10 ms of the 3 s, which makes rounding in the positions
    // small against the distance measured.
    for (size_t i = 10; i < samples.size(); i += 10) {
        float step = glm::distance(samples[i], samples[i - 10]);
        shortest = std::min(shortest, step), longest = std::max(longest, step);
    }
    EXPECT_LT(longest / shortest, 1.25f);
    // The segments are 5 and 2 long, the first being the diagonal of a 3 by 4 rectangle.
    EXPECT_NEAR(tween::PathLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}, PathType::Linear), 7, 1e-5f);
}

TEST_F(NodeTweenTest, LinearPathsFaceAlongTheWayInTheirMode) {
    struct Case {
        PathMode mode;
        glm::vec3 to;
        std::function<glm::vec3(Node*)> axis;
    };
    // The side view turns the node's right axis along the path; the other two modes turn its
    // forward axis.
    for (auto [mode, to, axis] :
         {Case{PathMode::Sidescroller2D, {0, 5, 0}, [](Node* n) { return n->Right(); }},
          {PathMode::TopDown2D, {-5, 0, 0}, [](Node* n) { return n->Forward(); }},
          {PathMode::Full3D, {0, -3, 4}, [](Node* n) { return n->Forward(); }}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Node* n = Node::Create("walker");
        PathOptions options;
        options.type = PathType::Linear;
        options.mode = mode;
        options.lookAhead = 0.1f;
        // Both waypoints lie on one line from the start, so the direction is the same throughout
        // and equals the normalised end point.
        Tween t = tween::LocalPath(n, {to * 0.5f, to}, 1, options).SetEase(Ease::Linear);
        t.Goto(0.5f);
        EXPECT_TRUE(Near(n->LocalPosition(), to * 0.5f));
        EXPECT_TRUE(Near(axis(n), glm::normalize(to)));
        t.Complete();
        // At the end no path is left to look ahead along, and the node must keep its last
        // direction.
        EXPECT_TRUE(Near(axis(n), glm::normalize(to)));
    }
    Node* relative = Node::Create("relative");
    relative->SetPosition({1, 1, 1});
    // Relative waypoints are offsets from the start and not from one another: (1, 1, 1) + (1, 1,
    // 0) gives (2, 2, 1), while chained ones would end at x = 3.
    tween::Path(relative, {{1, 0, 0}, {1, 1, 0}}, 1, {PathType::Linear}).SetRelative().Complete();
    EXPECT_TRUE(Near(relative->Position(), {2, 2, 1}));
}

}  // namespace
}  // namespace engine
