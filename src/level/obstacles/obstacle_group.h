#pragma once
// The obstacles that close off one screen of a tall layout. Once one of them has broken and enough
// fruit have fallen past the group, the rest break together and the camera moves on to the next
// screen.
//
//   {"name": "wall1", "ObstacleGroup": {"trsNextPoint": "../../points/screen2", "isLastPoint": false},
//    "children": [{"use": "level/obstacles/ice"}, {"use": "level/obstacles/ice"}]}
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

class BreakableObstacleBase;

class ObstacleGroup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ObstacleGroup";

    /// Set once the group has broken.
    bool isDie = false;
    /// Where the camera goes when the group breaks; none keeps it where it is.
    engine::Ref<engine::Node> trsNextPoint;
    /// The group closes the last screen: the camera then settles on the layout's lowest point.
    bool isLastPoint = true;

    static void Describe(engine::TypeInfo<ObstacleGroup>& type) {
        type.Field("trsNextPoint", &ObstacleGroup::trsNextPoint)
            .Field("isLastPoint", &ObstacleGroup::isLastPoint);
    }

    /// The group's obstacles that still stand (active), in hierarchy order.
    std::vector<BreakableObstacleBase*> StandingObstacles() const;
    /// Whether any obstacle of the group has died this level.
    bool HasBrokenObstacle() const;
};
