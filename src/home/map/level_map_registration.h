#pragma once
// Makes the level map, its pages and level nodes known to scene data by name.

void RegisterHomeLevelMapComponents();
