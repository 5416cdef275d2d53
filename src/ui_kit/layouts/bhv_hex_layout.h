#pragma once
// A hexagonal board in the node's x-z plane: a centre tile and rings of six, twelve, ... tiles
// around it, filled from the top row down. Children without a tile are switched off.
#include <glm/vec2.hpp>

#include <vector>

#include "engine/scene/component.h"

namespace KluvBehaviour {

class BhvHexLayout : public engine::Component {
public:
    int width = 3;
    float innerRadius = 2;
    float outerRadius = 1.5f;  // kept for scene data; the board does not use it
    /// Rings of the board, the centre tile counting as the first.
    int boardRadius = 2;
    /// Half the distance between neighbouring tiles at the last layout.
    float _cellSize = 1;
    std::vector<glm::vec2> _posArr;

    /// The rings needed to hold `childCount` tiles (0 for none).
    static int GetHexLayoutWidth(int childCount);
    static void GetHexLayoutPositions(int childCount, float innerRadius, std::vector<glm::vec2>& positions,
                                      float& cellSize);
    /// The tiles of a board of `boardRadius` rings; with `sortTop` the top row comes first, each row
    /// from its middle outward.
    static void GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop,
                                      std::vector<glm::vec2>& positions, float& cellSize);

    void UpdateLayout();

    static void Describe(engine::TypeInfo<BhvHexLayout>& type);
};

}  // namespace KluvBehaviour
