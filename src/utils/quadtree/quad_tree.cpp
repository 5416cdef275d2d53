/*
 * Sorts bodies by 2D position into rectangles that split into quarters as they fill, so that an
 * area query visits only leaves it may touch. Bodies sit in leaves alone, since a split hands all
 * of them down. Queries return whole leaves, which makes the result a list of candidates whose
 * exact distance the caller still has to check. Positions are read on adding and on splitting, so
 * a body that moves afterwards stays in its old leaf until the tree is cleared and filled again.
 */
#include "utils/quadtree/quad_tree.h"

#include <cmath>

namespace {

constexpr size_t kCacheCapacity = 64;

}  // namespace

QuadTree::QuadTree(const engine::Rect2& bounds, int maxBodiesPerNode, int maxLevel)
    : _bounds(bounds), _maxBodiesPerNode(maxBodiesPerNode), _maxLevel(maxLevel) {
    // A negative limit cast to size_t would ask for an enormous block.
    if (maxBodiesPerNode > 0) _bodies.reserve(static_cast<size_t>(maxBodiesPerNode));
}

QuadTree::QuadTree(const engine::Rect2& bounds, QuadTree* parent) { Reset(bounds, parent); }

// Takes limits from the parent, or from the pool's defaults for a root. Bodies and children are
// left untouched, so a reused node has to arrive here empty.
void QuadTree::Reset(const engine::Rect2& bounds, QuadTree* parent) {
    _parent = parent;
    _bounds = bounds;
    if (parent) {
        _maxBodiesPerNode = parent->_maxBodiesPerNode;
        _maxLevel = parent->_maxLevel;
        _curLevel = parent->_curLevel + 1;
    } else {
        _maxBodiesPerNode = QuadTreePool::_defaultMaxBodiesPerNode;
        _maxLevel = QuadTreePool::_defaultMaxLevel;
        _curLevel = 0;
    }
}

QuadTree* QuadTree::Child(int index) const {
    switch (index) {
        case 0:
            return _childA.get();
        case 1:
            return _childB.get();
        case 2:
            return _childC.get();
        case 3:
            return _childD.get();
        default:
            return nullptr;
    }
}

void QuadTree::AddBody(IQuadTreeBody* body) {
    if (!body) return;
    // Bounds are not checked: a body outside them lands in the leaf on its side of each centre
    // line.
    QuadTree* leaf = GetLowestChild(body->Position());
    leaf->_bodies.push_back(body);
    // With a limit of 4, the fifth body splits the leaf. At the maximum level a leaf just keeps
    // growing, which also stops bodies at one same point from causing endless splits.
    if (static_cast<int>(leaf->_bodies.size()) > leaf->_maxBodiesPerNode && leaf->_curLevel < leaf->_maxLevel)
        leaf->Split();
}

QuadTree* QuadTree::GetQuadrant(glm::vec2 point) const {
    if (IsLeaf()) return nullptr;
    // A point exactly on a centre line goes left or down: for x 0 and width 10, 5 is left and 5.1
    // is right.
    const bool right = point.x > _bounds.x + _bounds.width / 2;
    const bool upper = point.y > _bounds.y + _bounds.height / 2;
    if (upper) return right ? _childC.get() : _childD.get();
    return right ? _childB.get() : _childA.get();
}

QuadTree* QuadTree::GetLowestChild(glm::vec2 point) {
    QuadTree* node = this;
    while (QuadTree* below = node->GetQuadrant(point)) node = below;
    return node;
}

void QuadTree::Split() {
    if (!IsLeaf()) return;
    const float w = _bounds.width / 2, h = _bounds.height / 2;
    const float x = _bounds.x, y = _bounds.y;
    // A is lower left, B lower right, C upper right and D upper left; GetQuadrant relies on this
    // layout.
    _childA = QuadTreePool::GetQuadTree({x, y, w, h}, this);
    _childB = QuadTreePool::GetQuadTree({x + w, y, w, h}, this);
    _childC = QuadTreePool::GetQuadTree({x + w, y + h, w, h}, this);
    _childD = QuadTreePool::GetQuadTree({x, y + h, w, h}, this);
    // All four children must exist by now, as GetQuadrant picks among them. Going through AddBody
    // lets a child split in turn when most bodies fall into the same quarter.
    while (!_bodies.empty()) {
        IQuadTreeBody* body = _bodies.back();
        _bodies.pop_back();
        GetQuadrant(body->Position())->AddBody(body);
    }
}

void QuadTree::Clear() {
    QuadTreePool::PoolQuadTree(std::move(_childA));
    QuadTreePool::PoolQuadTree(std::move(_childB));
    QuadTreePool::PoolQuadTree(std::move(_childC));
    QuadTreePool::PoolQuadTree(std::move(_childD));
    _bodies.clear();
}

bool QuadTree::ContainsCircle(glm::vec2 circleCenter, float radius) const {
    const float hw = _bounds.width / 2, hh = _bounds.height / 2;
    // Absolute distances from the centre fold the four corners into one case.
    const float dx = std::abs(circleCenter.x - (_bounds.x + hw));
    const float dy = std::abs(circleCenter.y - (_bounds.y + hh));
    // Touching an edge still counts as reaching it.
    if (dx > hw + radius || dy > hh + radius) return false;
    if (dx <= hw || dy <= hh) return true;
    // Beyond a corner on both axes: the circle must reach the corner itself.
    const double cx = static_cast<double>(dx) - hw, cy = static_cast<double>(dy) - hh;
    // With half sides of 5 and radius 2, a circle centred 6.5 away on both axes gives 2.25 + 2.25
    // = 4.5 against 4, so it misses.
    return cx * cx + cy * cy <= static_cast<double>(radius) * radius;
}

bool QuadTree::ContainsRect(const engine::Rect2& rect) const {
    // Strict comparisons leave out rectangles that merely share an edge, unlike the circle test.
    return rect.x < _bounds.x + _bounds.width && rect.x + rect.width > _bounds.x &&
           rect.y < _bounds.y + _bounds.height && rect.y + rect.height > _bounds.y;
}

const QuadTree::Bodies& QuadTree::GetBodies(glm::vec2 point, float radius) {
    if (_entCache.capacity() < kCacheCapacity) _entCache.reserve(kCacheCapacity);
    // The returned list belongs to this node and is overwritten by its next query of this form, by
    // circle or by rectangle. Copy it, or pass a list of your own, to keep a result.
    _entCache.clear();
    GetBodies(point, radius, _entCache);
    return _entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(glm::vec3 point, float radius) {
    // The tree lies in the xz plane, so height is ignored and z serves as the second axis.
    return GetBodies(glm::vec2(point.x, point.z), radius);
}

void QuadTree::GetBodies(glm::vec2 point, float radius, Bodies& bods) {
    // Results are appended and the given list is never cleared, which is how the recursion gathers
    // several leaves.
    if (IsLeaf()) return void(bods.insert(bods.end(), _bodies.begin(), _bodies.end()));
    // Only children are tested, not the node the query starts on: while the root is a leaf, it
    // returns all its bodies wherever the circle lies.
    for (int i = 0; i < 4; ++i)
        if (QuadTree* child = Child(i); child->ContainsCircle(point, radius))
            child->GetBodies(point, radius, bods);
}

const QuadTree::Bodies& QuadTree::GetBodies(const engine::Rect2& rect) {
    if (_entCache.capacity() < kCacheCapacity) _entCache.reserve(kCacheCapacity);
    _entCache.clear();
    GetBodies(rect, _entCache);
    return _entCache;
}

void QuadTree::GetBodies(const engine::Rect2& rect, Bodies& bods) {
    if (IsLeaf()) return void(bods.insert(bods.end(), _bodies.begin(), _bodies.end()));
    for (int i = 0; i < 4; ++i)
        if (QuadTree* child = Child(i); child->ContainsRect(rect)) child->GetBodies(rect, bods);
}

void QuadTree::DrawGizmos(const LineSink& line) const {
    if (!line) return;
    // Children are drawn before the node's own outline.
    for (int i = 0; i < 4; ++i)
        if (const QuadTree* child = Child(i)) child->DrawGizmos(line);
    constexpr float height = 0.1f;
    constexpr glm::vec4 cyan(0, 1, 1, 1);
    const float x0 = _bounds.x, z0 = _bounds.y;
    const float x1 = x0 + _bounds.width, z1 = z0 + _bounds.height;
    const glm::vec3 corners[4] = {{x0, height, z0}, {x1, height, z0}, {x1, height, z1}, {x0, height, z1}};
    // The remainder closes the outline: the last line runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) line(corners[i], corners[(i + 1) % 4], cyan);
}
