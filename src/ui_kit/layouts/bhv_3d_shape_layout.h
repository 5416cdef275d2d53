#pragma once
// Stacks the children into a 3D shape: a tower of rings, a heap of rows, or rows side by side on
// a plane. Each level holds fewer children than the one below it; when the children outnumber a
// full cone, it grows downward by more levels of the bottom size.
#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/component.h"

namespace KluvBehaviour {

class Bhv3DShapeLayout : public engine::Component {
public:
    enum class Shape { Tower = 0, Heap = 1, Plane = 2 };

    struct TowerInfo {
        int bottomCount = 0;
        float bottomRadius = 0;  // ring radius or row width of the bottom level
        float bottomSpin = 0;    // kept for scene data; no shape turns by it
        int offsetCount = 0;     // each level holds this many fewer than the one below
        float offsetRadius = 0;  // each new level size is this much narrower
        float offsetTowerSpin = 0;
        bool autoSize = false;  // derive the bottom count and the radii from the cell size

        static void Describe(engine::TypeInfo<TowerInfo>& type);
    };

    TowerInfo towerInfo;
    /// x: spacing within a level, y: height of a level, z: row spacing on a plane.
    glm::vec3 cellSize{0.f};
    Shape shape = Shape::Tower;
    /// The local positions last computed, one per child.
    std::vector<glm::vec3> _sortPosition;

    /// Local positions for `childCount` children, bottom level first.
    static std::vector<glm::vec3> GetTowerPositions(glm::vec3 cellSize, int childCount, Shape shape,
                                                    const TowerInfo& towerInfo);
    /// The number of children on each level, bottom first. A bottom count below 1 counts as 1.
    static std::vector<int> GetTowerHeights(int childCount, int bottomCount, int offsetCount);
    /// The smallest bottom level (at most `maxBottom`) under which a cone topped by `topCount`
    /// holds every child.
    static int GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount = 1);
    /// How wide a ring of `height` elements is, relative to the cell.
    static float GetRadiusScaleByCount(int height);
    /// `count` points on the x axis, evenly spread over `width` and centred on 0.
    static std::vector<glm::vec3> GetLinePositions(float width, int count, float offsetZ = 0);
    /// `count` points on a ring in the x-z plane, the first at `offsetAngle` degrees from +x.
    static std::vector<glm::vec3> GetRingPositions(float radius, int count, float offsetAngle = 0);

    /// Parks every child far away, then puts child j at `_sortPosition[j]`.
    void UpdateLayout();
    /// Recomputes `_sortPosition` from the fields and the current children, then lays them out.
    void Rebuild();

    static void Describe(engine::TypeInfo<Bhv3DShapeLayout>& type);
};

}  // namespace KluvBehaviour
