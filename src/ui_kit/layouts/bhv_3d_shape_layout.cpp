/*
 * Arranges a node's children in stacked rings, stacked lines or flat rows. Rebuild turns the child
 * count into level sizes, the sizes into points and the points into _sortPosition, which
 * UpdateLayout then hands out in child order. Levels are counted from the bottom, index 0 being
 * the lowest or first row. A level's size is its room, so there may be more points than children.
 */
#include "ui_kit/layouts/bhv_3d_shape_layout.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace KluvBehaviour {

void Bhv3DShapeLayout::TowerInfo::Describe(engine::TypeInfo<TowerInfo>& type) {
    type.Field("bottomCount", &TowerInfo::bottomCount)
        .Field("bottomRadius", &TowerInfo::bottomRadius)
        .Field("bottomSpin", &TowerInfo::bottomSpin)
        .Field("offsetCount", &TowerInfo::offsetCount)
        .Field("offsetRadius", &TowerInfo::offsetRadius)
        .Field("offsetTowerSpin", &TowerInfo::offsetTowerSpin)
        .Field("autoSize", &TowerInfo::autoSize);
}

void Bhv3DShapeLayout::Describe(engine::TypeInfo<Bhv3DShapeLayout>& type) {
    type.Field("towerInfo", &Bhv3DShapeLayout::towerInfo)
        .Field("cellSize", &Bhv3DShapeLayout::cellSize)
        .Field("shape", &Bhv3DShapeLayout::shape)
        .Field("_sortPosition", &Bhv3DShapeLayout::_sortPosition)
        .Method("UpdateLayout", &Bhv3DShapeLayout::UpdateLayout)
        .Method("Rebuild", &Bhv3DShapeLayout::Rebuild);
}

std::vector<glm::vec3> Bhv3DShapeLayout::GetRingPositions(float radius, int count, float offsetAngle) {
    // One item sits in the centre whatever the radius. A count of 0 or less also yields this one
    // point.
    if (count <= 1) return {glm::vec3(0.f)};
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        // Dividing by the count keeps the last point short of the first: four items with no offset
        // stand at 0, 90, 180 and 270 degrees.
        const float a = glm::radians(static_cast<float>(j) * 360.f / static_cast<float>(count) + offsetAngle);
        points.emplace_back(std::cos(a) * radius, 0.f, std::sin(a) * radius);
    }
    return points;
}

std::vector<glm::vec3> Bhv3DShapeLayout::GetLinePositions(float width, int count, float) {
    if (count <= 1) return {glm::vec3(0.f)};
    std::vector<glm::vec3> points;
    points.reserve(static_cast<size_t>(count));
    // Items stand in the middle of equal cells, centred on the origin: width 4 and count 4 give x
    // of -1.5, -0.5, 0.5 and 1.5.
    for (int j = 0; j < count; ++j)
        points.emplace_back(((static_cast<float>(j) + 0.5f) / static_cast<float>(count) - 0.5f) * width, 0.f,
                            0.f);
    return points;
}

float Bhv3DShapeLayout::GetRadiusScaleByCount(int height) {
    static constexpr float kScales[] = {0, 0, 0.5f, 0.67f, 1.0f, 1.05f, 1.15f};
    if (height >= 0 && height <= 6) return kScales[height];
    // Carries on from the table's last value, so 8 gives 2 * 0.14 + 1.15 = 1.43.
    return static_cast<float>(height - 6) * 0.14f + 1.15f;
}

int Bhv3DShapeLayout::GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount) {
    // Without a step all levels are equally large, so only the limit and the child count matter.
    if (offsetCount == 0) return std::min(maxBottom, childCount);
    int level = topCount, last = topCount;
    // Builds the cone from the top down until everyone has a place. Ten children with top 1 and
    // step 1 use levels 1, 2, 3 and 4, so the bottom is 4; seven children also need the level of
    // 4, which is then not full.
    while (childCount > 0) {
        childCount -= level;
        last = level;
        level += offsetCount;
        // Levels that shrink to nothing on the way down hold no one: stop rather than loop.
        if (level <= 0) break;
    }
    return last <= 0 ? 1 : std::min(maxBottom, last);
}

std::vector<int> Bhv3DShapeLayout::GetTowerHeights(int childCount, int bottomCount, int offsetCount) {
    // A bottom level with no room would never use the children up.
    bottomCount = std::max(bottomCount, 1);
    std::vector<int> levels;
    int largest = bottomCount;
    // Fills from the bottom up: bottom 4 and step 1 hold ten children in 4, 3, 2 and 1. A step of
    // 0 repeats the same size until all are placed. Children are left over only when the next size
    // would be 0 or less.
    for (int level = bottomCount; childCount > 0;) {
        levels.push_back(level);
        childCount -= level;
        const int next = level - offsetCount;
        largest = std::max(largest, next);
        if (next <= 0) break;
        level = next;
    }
    const std::vector<int> cone = levels;
    auto insertBefore = [&levels](int size, int count) {
        // Goes in front of the first level of this size, or to the very bottom when there is none,
        // so equal levels stay together.
        auto at = std::find(levels.begin(), levels.end(), size);
        levels.insert(at == levels.end() ? levels.begin() : at, static_cast<size_t>(count), size);
    };
    // A full cone was too small: more levels of the largest size go underneath.
    if (childCount > 0 && childCount >= largest) {
        // Twenty children on a bottom of 3 with step 1: the cone 3, 2, 1 holds 6, the 14 left add
        // four levels of 3, and the last 2 get one more level from the loop below.
        insertBefore(largest, childCount / largest);
        childCount %= largest;
    }
    const int widest = cone.empty() ? 1 : *std::max_element(cone.begin(), cone.end());
    for (; childCount >= 1; childCount -= widest) insertBefore(widest, 1);
    return levels;
}

std::vector<glm::vec3> Bhv3DShapeLayout::GetTowerPositions(glm::vec3 cellSize, int childCount, Shape shape,
                                                           const TowerInfo& towerInfo) {
    int bottom = towerInfo.bottomCount;
    // With autoSize the configured bottom count is only an upper limit; a small group gets a
    // smaller base.
    if (towerInfo.autoSize)
        bottom = GetFitTowerBottomCount(childCount, towerInfo.bottomCount, towerInfo.offsetCount, 1);
    bottom = std::max(bottom, 1);
    const std::vector<int> levels = GetTowerHeights(childCount, bottom, towerInfo.offsetCount);

    float r0 = towerInfo.bottomRadius, dr = towerInfo.offsetRadius;
    if (towerInfo.autoSize && (shape == Shape::Heap || shape == Shape::Plane)) {
        // The base is one cell wide per item and loses one cell with each smaller size. With cells
        // 2 wide and a bottom of 4 it is 8 wide, and a next level of 3 is 6 wide.
        r0 = cellSize.x * static_cast<float>(bottom);
        dr = cellSize.x;
    }
    // Repeated bottom levels share the bottom's place among the distinct sizes.
    std::vector<int> sizes;
    // Converted before the subtraction, so an empty list gives -1 instead of wrapping around as an
    // unsigned size.
    const float lastLevel = static_cast<float>(levels.size()) - 1.f;
    std::vector<glm::vec3> points;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = levels[i];
        auto found = std::find(sizes.begin(), sizes.end(), n);
        if (found == sizes.end()) found = sizes.insert(sizes.end(), n);
        // Ranks the level among the distinct sizes: levels 3, 3, 3, 2, 1 get k of 0, 0, 0, 1, 2,
        // so repeated levels share one radius and spin.
        const float k = static_cast<float>(found - sizes.begin());
        const float level = static_cast<float>(i);
        std::vector<glm::vec3> row;
        glm::vec3 lift{0.f};
        switch (shape) {
            case Shape::Tower: {
                // An automatic ring depends on its own count and is at most one cell in radius; a
                // configured one shrinks with k but never below one cell.
                const float r = towerInfo.autoSize
                                    ? std::min(cellSize.x * GetRadiusScaleByCount(n) / 2.f, cellSize.x)
                                    : std::max(cellSize.x, r0 - dr * k);
                row = GetRingPositions(r, n, -towerInfo.offsetTowerSpin * k);
                lift.y = cellSize.y * level;
                break;
            }
            case Shape::Heap:
                row = GetLinePositions(std::max(cellSize.x, r0 - dr * k), n);
                lift.y = cellSize.y * level;
                break;
            case Shape::Plane:
                row = GetLinePositions(std::max(cellSize.z, r0 - dr * k), n);
                // Centres the rows around z = 0: three rows with a depth of 2 lie at -2, 0 and 2.
                lift.z = cellSize.z * level - cellSize.z * lastLevel / 2.f;
                break;
        }
        for (const glm::vec3& point : row) points.push_back(point + lift);
    }
    return points;
}

void Bhv3DShapeLayout::UpdateLayout() {
    const std::vector<engine::Node*> children = GetNode()->Children();
    // All are first parked far off in world space, so a child without a stored position stays out
    // there instead of lingering at an old place.
    for (engine::Node* child : children) child->SetPosition({999.f, 999.f, 999.f});
    for (size_t j = 0; j < children.size() && j < _sortPosition.size(); ++j)
        children[j]->SetLocalPosition(_sortPosition[j]);
}

void Bhv3DShapeLayout::Rebuild() {
    const int value = static_cast<int>(shape);
    // An unknown shape leaves the stored positions and the children as they were.
    if (value < 0 || value > 2) return;
    _sortPosition = GetTowerPositions(cellSize, static_cast<int>(GetNode()->ChildCount()), shape, towerInfo);
    UpdateLayout();
}

}  // namespace KluvBehaviour
