#pragma once
// Where the top bar stands: the game scene, or anywhere else.

enum class TopState : int { other = -1, game = 1, map = 2 };
