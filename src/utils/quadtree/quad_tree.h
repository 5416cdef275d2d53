#pragma once
// A region quadtree over a rectangle that holds point bodies and answers broad-phase look-ups: the
// bodies of every leaf a circle or a rectangle reaches. Nodes come from, and go back to, a shared
// pool so that steady use allocates nothing.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/rect_transform.h"

class QuadTree {
public:
    /// What the tree stores. It reads the position when the body goes in and when a split moves it;
    /// a body that moves later stays where it was put. The tree does not own its bodies.
    class IQuadTreeBody {
    public:
        virtual ~IQuadTreeBody() = default;
        virtual glm::vec2 Position() const = 0;
        virtual bool QuadTreeIgnore() const { return false; }
    };
    using Bodies = std::vector<IQuadTreeBody*>;

    class QuadTreePool {
    public:
        /// A node for this area below `parent`, with the parent's limits and the next level. A null
        /// parent gives a root with the default limits.
        static std::unique_ptr<QuadTree> GetQuadTree(const engine::Rect2& bounds, QuadTree* parent);
        /// Clears the node (its subtree comes back first) and keeps it, unless the pool is full.
        static void PoolQuadTree(std::unique_ptr<QuadTree> node);
        /// Fills the pool with ready nodes; done by the first GetQuadTree.
        static void Init();
        /// Idle nodes held now.
        static size_t Count();

        static constexpr size_t _maxPoolCount = 1024;
        static constexpr int _defaultMaxBodiesPerNode = 6;
        static constexpr int _defaultMaxLevel = 6;
    };

    /// A root: a leaf splits when it holds more than `maxBodiesPerNode` bodies, down to leaves at
    /// level `maxLevel`.
    QuadTree(const engine::Rect2& bounds, int maxBodiesPerNode, int maxLevel);
    /// A quarter of `parent`, with its limits, one level below it.
    QuadTree(const engine::Rect2& bounds, QuadTree* parent);
    QuadTree(const QuadTree&) = delete;
    QuadTree& operator=(const QuadTree&) = delete;

    void AddBody(IQuadTreeBody* body);

    /// The bodies of every leaf the circle reaches, in this node's own list: the next query on the
    /// node overwrites it, so copy it before asking again. No body is tested against the circle.
    const Bodies& GetBodies(glm::vec2 point, float radius);
    /// The same on the ground plane: the point's x and z.
    const Bodies& GetBodies(glm::vec3 point, float radius);
    /// Appends to the caller's list instead.
    void GetBodies(glm::vec2 point, float radius, Bodies& bods);
    const Bodies& GetBodies(const engine::Rect2& rect);
    void GetBodies(const engine::Rect2& rect, Bodies& bods);

    /// Whether the node's area and the circle meet.
    bool ContainsCircle(glm::vec2 circleCenter, float radius) const;
    /// Whether the areas overlap; edges that only touch do not.
    bool ContainsRect(const engine::Rect2& rect) const;

    /// The quarter holding the point (the left or lower one on a middle line), null at a leaf.
    QuadTree* GetQuadrant(glm::vec2 point) const;
    /// The leaf reached by following the quarters from this node.
    QuadTree* GetLowestChild(glm::vec2 point);

    /// Gives the quarters and everything below them back to the pool and forgets the bodies.
    void Clear();
    void Split();

    /// Debug outlines of every node, children first, in cyan on the ground plane at height 0.1:
    /// four edges a node, handed to `line`.
    using LineSink = std::function<void(glm::vec3 from, glm::vec3 to, glm::vec4 colour)>;
    void DrawGizmos(const LineSink& line) const;

    const engine::Rect2& Bounds() const { return _bounds; }
    const Bodies& HeldBodies() const { return _bodies; }
    QuadTree* Parent() const { return _parent; }
    int Level() const { return _curLevel; }
    bool IsLeaf() const { return !_childA; }
    /// The quarters in the order lower-left, lower-right, upper-right, upper-left; null at a leaf.
    QuadTree* Child(int index) const;

private:
    friend class QuadTreePool;
    /// Makes a pooled node over again for its new place.
    void Reset(const engine::Rect2& bounds, QuadTree* parent);

    QuadTree* _parent = nullptr;
    engine::Rect2 _bounds;
    Bodies _bodies;
    int _maxBodiesPerNode = QuadTreePool::_defaultMaxBodiesPerNode;
    int _maxLevel = QuadTreePool::_defaultMaxLevel;
    int _curLevel = 0;
    std::unique_ptr<QuadTree> _childA;  // lower left
    std::unique_ptr<QuadTree> _childB;  // lower right
    std::unique_ptr<QuadTree> _childC;  // upper right
    std::unique_ptr<QuadTree> _childD;  // upper left
    Bodies _entCache;
};
