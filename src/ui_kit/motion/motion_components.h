#pragma once
// Registration of the motion behaviours (shake, movers, rotators, trackers, followers) by name.

/// Makes the motion behaviours loadable from scene data by their type names.
void RegisterUiKitMotionComponents();
