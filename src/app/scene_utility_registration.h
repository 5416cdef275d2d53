#pragma once
// Registers the scene utilities by name: the camera rig, drag-to-turn, the frame-rate overlay and
// the shake detector.
void RegisterAppSceneUtilityComponents();
