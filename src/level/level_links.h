#pragma once
// The seams through which the fruit pile and the layouts reach the level controller and the
// obstacle registry. Those are built on top of the pile, so they plug themselves in here when
// they start; an unset seam gives a neutral answer, which is what a bare pile in a test needs.
#include <functional>
#include <string>

#include "engine/scene/node.h"

struct LevelLinks {
    /// Every order is full: board taps are refused.
    std::function<bool()> isTaskComplete;
    /// How many orders the level has (1 to 3); chooses the cup-point layout.
    std::function<int()> taskCount;
    /// The layout's item limit for the level controller.
    std::function<void(int)> setMaxItemNum;
    /// The orders of an editor layout (a JuiceNeedList).
    std::function<void(const std::string&)> generateTaskInfo;
    /// The lunch-box and juicer drop tables of an editor layout (DropRateLists).
    std::function<void(const std::string&)> generateMagicDrops;
    std::function<void(const std::string&)> generateJuicerDrops;
    /// Hands the obstacle groups under the container to the obstacle registry, their dead flags
    /// cleared, when a layout wakes.
    std::function<void(engine::Node* barrierContainer)> gatherObstacleGroups;
    /// Whether an obstacle group under the container is marked as the last camera point.
    std::function<bool(engine::Node* barrierContainer)> hasLastCameraPoint;
    /// Gives every breakable container of a freshly loaded layout one remaining hit.
    std::function<void(engine::Node* layout)> prepareBreakables;

    static LevelLinks& I();

    bool IsTaskComplete() const { return isTaskComplete && isTaskComplete(); }
    int TaskCount() const { return taskCount ? taskCount() : 1; }
};
