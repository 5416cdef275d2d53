#pragma once
// Makes the obstacles and obstacle groups known to scene data by name.

/// Registers the obstacle kinds, ObstacleItem and ObstacleGroup.
void RegisterLevelObstacleComponents();
