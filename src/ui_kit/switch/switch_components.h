#pragma once
// Makes the index switchers and frame clips known to scene data by name.

/// Registers UISwitchChild, UIFrameIndex, UIColorIndex, UIPivotIndex, UIPositionIndex,
/// UIAtlasFrame, UIFrameAnimate, BhvSpriteIndex, BhvTextureIndex, BhvAtlasFrame, BhvAtlasAnimate.
void RegisterUiKitSwitchComponents();
