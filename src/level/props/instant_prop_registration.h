#pragma once
// Makes the prop buttons and the instant props known to scene data by name.

/// Registers PropBtn, PropBubbleEffect, PropBombCircleItem, PropRainbowItem, PropKnifeItem,
/// PropKnifeAct, Parabola and ParabolaBomb, and lets the player record read the infinite-prop
/// switch.
void RegisterLevelInstantPropComponents();
