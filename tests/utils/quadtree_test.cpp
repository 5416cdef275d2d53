/*
 * Checks how the quadtree splits, answers circle and rectangle queries, and recycles its nodes
 * through a shared pool. Bodies are added by pointer and sink to the leaf whose area holds their
 * position; a full leaf splits into four quarters, numbered lower left, lower right, upper right,
 * upper left. Queries return the bodies of whole leaves, so a test counts bodies per quarter
 * instead of measuring distances. The node pool is static and shared by all trees, so the fixture
 * fills it afresh before each test.
 */
#include "utils/quadtree/quad_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

struct Dot : QuadTree::IQuadTreeBody {
    glm::vec2 at;
    explicit Dot(glm::vec2 p) : at(p) {}
    glm::vec2 Position() const override { return at; }
};

/// A 16 x 16 root at the origin with the pool's default limits (6 bodies, 6 levels).
class QuadTreeTest : public ::testing::Test {
protected:
    QuadTreeTest() { QuadTree::QuadTreePool::Init(); }  // a full pool, whatever ran before

    QuadTree tree{{0, 0, 16, 16}, 6, 6};
    // The tree keeps pointers to the bodies. A deque leaves its elements in place when it grows at
    // the end, where a vector could move them and break those pointers.
    std::deque<Dot> dots;

    Dot* Put(glm::vec2 p) {
        Dot* dot = &dots.emplace_back(p);
        tree.AddBody(dot);
        return dot;
    }
    static bool Holds(const QuadTree::Bodies& list, const Dot* dot) {
        return std::find(list.begin(), list.end(), dot) != list.end();
    }
    // Counts the given node itself and all nodes below it, so a leaf gives 1.
    static int CountNodes(const QuadTree& node) {
        int count = 1;
        for (int i = 0; i < 4; ++i)
            if (node.Child(i)) count += CountNodes(*node.Child(i));
        return count;
    }
};

TEST_F(QuadTreeTest, SeventhBodySplitsTheLeafAndSendsEachBodyToItsQuarter) {
    const glm::vec2 spots[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}, {3, 3}, {13, 3}};
    for (glm::vec2 p : spots) Put(p);
    ASSERT_TRUE(tree.IsLeaf());
    EXPECT_EQ(tree.HeldBodies().size(), 6u);

    // One body over the limit of 6. It lands in the upper left beside (2, 12), while the upper
    // right keeps (12, 12) alone.
    Put({4, 13});
    ASSERT_FALSE(tree.IsLeaf());
    EXPECT_TRUE(tree.HeldBodies().empty());
    // Lower left, lower right, upper right, upper left.
    const size_t expected[] = {2, 2, 1, 2};
    const engine::Rect2 areas[] = {{0, 0, 8, 8}, {8, 0, 8, 8}, {8, 8, 8, 8}, {0, 8, 8, 8}};
    for (int i = 0; i < 4; ++i) {
        const QuadTree& quarter = *tree.Child(i);
        EXPECT_EQ(quarter.HeldBodies().size(), expected[i]) << i;
        EXPECT_EQ(quarter.Bounds().x, areas[i].x) << i;
        EXPECT_EQ(quarter.Bounds().y, areas[i].y) << i;
        EXPECT_EQ(quarter.Bounds().width, 8.f);
        EXPECT_EQ(quarter.Level(), 1);
        EXPECT_EQ(quarter.Parent(), &tree);
        for (const auto* body : quarter.HeldBodies()) EXPECT_EQ(tree.GetQuadrant(body->Position()), &quarter);
    }
}

TEST_F(QuadTreeTest, MiddleLinesBelongToTheLeftAndLowerQuarters) {
    tree.Split();
    struct Case {
        glm::vec2 point;
        int quarter;
    };
    // The middle lines lie at 8. A point exactly on one stays left or below, and 8.01 crosses
    // over, so (8, 8) belongs to the lower left.
    for (auto [point, quarter] :
         {Case{{8, 3}, 0}, {{8.01f, 3}, 1}, {{3, 8}, 0}, {{3, 8.01f}, 3}, {{8, 8}, 0}, {{9, 9}, 2}})
        EXPECT_EQ(tree.GetQuadrant(point), tree.Child(quarter)) << point.x << ", " << point.y;
}

TEST_F(QuadTreeTest, BodiesAtOnePointStopSplittingAtTheDeepestLevel) {
    // Splitting can never part equal points, so the level limit has to end it. The deepest leaf
    // then holds all 20, well over its limit of 6.
    for (int i = 0; i < 20; ++i) Put({1, 1});
    QuadTree* leaf = tree.GetLowestChild({1, 1});
    EXPECT_EQ(leaf->Level(), 6);
    EXPECT_EQ(leaf->HeldBodies().size(), 20u);
    // Six halvings of 16 give 0.25.
    EXPECT_EQ(leaf->Bounds().width, 16.f / 64);
}

TEST_F(QuadTreeTest, CircleQueryGivesWholeLeavesItReachesAndNothingBeyond) {
    // The seventh body splits the root once, leaving 2 bodies lower left, 2 lower right, 2 upper
    // right and 1 upper left.
    for (glm::vec2 p : {glm::vec2{1, 1}, {7, 7}, {9, 1}, {15, 1}, {9, 9}, {15, 15}, {1, 15}}) Put(p);
    // Only the lower-left quarter: its far body comes too, as the caller does the fine test.
    const auto& near = tree.GetBodies(glm::vec2{2, 2}, 1.f);
    EXPECT_EQ(near.size(), 2u);
    EXPECT_TRUE(Holds(near, &dots[0]) && Holds(near, &dots[1]));

    // Centred 1.5 short of the middle corner on both axes: 2.0 reaches the lower-right and upper-left
    // quarters but stops short of the upper-right one, whose corner is 2.12 away; 2.2 reaches it.
    EXPECT_EQ(tree.GetBodies(glm::vec2{9.5f, 9.5f}, 0.1f).size(), 2u);  // upper right only
    // Three quarters are reached: 2 + 2 + 1 bodies. The slightly larger circle below adds the 2 of
    // the upper right.
    EXPECT_EQ(tree.GetBodies(glm::vec2{6.5f, 6.5f}, 2.0f).size(), 5u);
    EXPECT_EQ(tree.GetBodies(glm::vec2{6.5f, 6.5f}, 2.2f).size(), 7u);

    // The ground-plane form reads x and z.
    EXPECT_EQ(tree.GetBodies(glm::vec3{14, 99, 14}, 0.5f).size(), 2u);
}

TEST_F(QuadTreeTest, CornerTestOfTheNodeArea) {
    const QuadTree node({0, 0, 2, 2}, 6, 6);
    struct Case {
        glm::vec2 center;
        float radius;
        bool meets;
    };
    // Touching counts as meeting: from (3.5, 1) the edge at x = 2 is exactly 1.5 away. From (3, 3)
    // the nearest corner is about 1.414 away, so 1.41 misses and 1.42 meets.
    for (auto [center, radius, meets] : {Case{{1, 1}, 0, true},
                                         {{3.5f, 1}, 1.5f, true},
                                         {{3.6f, 1}, 1.5f, false},
                                         {{3, 3}, 1.41f, false},
                                         {{3, 3}, 1.42f, true},
                                         {{3, 2}, 1.f, true},
                                         {{3, 2.5f}, 1.f, false}})
        EXPECT_EQ(node.ContainsCircle(center, radius), meets)
            << center.x << ", " << center.y << " r " << radius;
}

TEST_F(QuadTreeTest, RectangleQueryCountsOnlyRealOverlap) {
    for (glm::vec2 p : {glm::vec2{1, 1}, {7, 7}, {9, 1}, {15, 1}, {9, 9}, {15, 15}, {1, 15}}) Put(p);
    EXPECT_EQ(tree.GetBodies(engine::Rect2{0, 0, 8, 8}).size(), 2u);  // edges at 8 only touch
    // Reaching 0.5 past the middle line brings in both bodies of the lower right, though neither
    // lies within the rectangle.
    EXPECT_EQ(tree.GetBodies(engine::Rect2{0, 0, 8.5f, 8}).size(), 4u);
    EXPECT_EQ(tree.GetBodies(engine::Rect2{20, 20, 2, 2}).size(), 0u);
    // Starts with one body already in the list. The query adds the two of the upper right and
    // clears nothing.
    QuadTree::Bodies mine{&dots[6]};
    tree.GetBodies(engine::Rect2{10, 10, 1, 1}, mine);  // appends
    EXPECT_EQ(mine.size(), 3u);
}

TEST_F(QuadTreeTest, QueriesShareOneListPerNode) {
    for (glm::vec2 p : {glm::vec2{1, 1}, {7, 7}, {9, 1}, {15, 1}, {9, 9}, {15, 15}, {1, 15}}) Put(p);
    const auto& first = tree.GetBodies(glm::vec2{2, 2}, 1.f);
    // Refills the list the first reference points to, so a caller who needs an earlier result must
    // copy it before asking again.
    const auto& second = tree.GetBodies(glm::vec2{14, 14}, 1.f);
    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(Holds(first, &dots[0]));
    EXPECT_GE(first.capacity(), 64u);
}

TEST_F(QuadTreeTest, ClearGivesEveryNodeBelowToThePoolAndSplitsTakeThemBack) {
    // The points lie within 0.19 of each other, which forces splits over several levels, so Clear
    // has more than one layer to give back.
    for (int i = 0; i < 20; ++i) Put({1 + i * 0.01f, 1});
    // The root is left out, as it belongs to the tree and does not go to the pool.
    const int below = CountNodes(tree) - 1;
    ASSERT_GT(below, 4);
    const size_t idle = QuadTree::QuadTreePool::Count();
    tree.Clear();
    EXPECT_TRUE(tree.IsLeaf());
    EXPECT_TRUE(tree.HeldBodies().empty());
    EXPECT_EQ(QuadTree::QuadTreePool::Count(), idle + static_cast<size_t>(below));
    tree.Split();
    // One split takes exactly four nodes out of the pool.
    EXPECT_EQ(QuadTree::QuadTreePool::Count(), idle + static_cast<size_t>(below) - 4);
    // A reused node takes its new place fully: the area, the level and no old bodies.
    EXPECT_EQ(tree.Child(2)->Level(), 1);
    EXPECT_EQ(tree.Child(2)->Bounds().x, 8.f);
    EXPECT_TRUE(tree.Child(2)->IsLeaf() && tree.Child(2)->HeldBodies().empty());
}

TEST_F(QuadTreeTest, PoolHoldsOneNodeOverItsLimitAndToleratesNulls) {
    QuadTree::QuadTreePool::Init();
    EXPECT_EQ(QuadTree::QuadTreePool::Count(), 1024u);
    QuadTree::QuadTreePool::PoolQuadTree(nullptr);
    for (int i = 0; i < 3; ++i)
        QuadTree::QuadTreePool::PoolQuadTree(std::make_unique<QuadTree>(engine::Rect2{}, 6, 6));
    // The pool starts at its full 1024, ignores the null, accepts the first of the three nodes and
    // lets the other two go.
    EXPECT_EQ(QuadTree::QuadTreePool::Count(), 1025u);
    // Without a parent to count from, the node becomes a root at level 0.
    auto orphan = QuadTree::QuadTreePool::GetQuadTree({0, 0, 4, 4}, nullptr);
    EXPECT_EQ(orphan->Level(), 0);
    EXPECT_EQ(orphan->Parent(), nullptr);
}

TEST_F(QuadTreeTest, OutlinesGoChildrenFirstOnTheGroundPlane) {
    tree.Split();
    std::vector<glm::vec3> starts;
    tree.DrawGizmos([&](glm::vec3 from, glm::vec3 to, glm::vec4 colour) {
        EXPECT_EQ(colour, glm::vec4(0, 1, 1, 1));
        EXPECT_FLOAT_EQ(from.y, 0.1f);
        EXPECT_FLOAT_EQ(to.y, 0.1f);
        starts.push_back(from);
    });
    ASSERT_EQ(starts.size(), 20u);
    EXPECT_EQ(starts[4], glm::vec3(8, 0.1f, 0));    // the lower-right quarter's first corner
    EXPECT_EQ(starts[17], glm::vec3(16, 0.1f, 0));  // the root comes last
}

}  // namespace
