/*
 * Builds a list of tile centres ring by ring, optionally sorts it into rows, and hands tile i to
 * the child with sibling index i. UpdateLayout uses the fields and stores its results in _posArr
 * and _cellSize; the static functions work from their arguments alone. The y of a 2D tile position
 * becomes the local z of a child, so the top row is the one farthest along +z.
 */
#include "ui_kit/layouts/bhv_hex_layout.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"

namespace KluvBehaviour {

void BhvHexLayout::Describe(engine::TypeInfo<BhvHexLayout>& type) {
    type.Field("width", &BhvHexLayout::width)
        .Field("innerRadius", &BhvHexLayout::innerRadius)
        .Field("outerRadius", &BhvHexLayout::outerRadius)
        .Field("boardRadius", &BhvHexLayout::boardRadius)
        .Method("UpdateLayout", &BhvHexLayout::UpdateLayout);
}

// A board of r rings holds 1 + 3r(r - 1) tiles: 1, 7, 19 and so on. Eight children pass 1 and 7
// and stop at 19, which gives 3.
int BhvHexLayout::GetHexLayoutWidth(int childCount) {
    if (childCount <= 0) return 0;
    int rings = 1;
    while (1 + 3 * rings * (rings - 1) < childCount) ++rings;
    return rings;
}

// Picks the ring count from the number of children and takes twice the inner radius as the board
// width. A count of 0 still yields the centre tile.
void BhvHexLayout::GetHexLayoutPositions(int childCount, float innerRadius, std::vector<glm::vec2>& positions,
                                         float& cellSize) {
    GetHexLayoutPositions(GetHexLayoutWidth(childCount), 2 * innerRadius, innerRadius, true, positions,
                          cellSize);
}

void BhvHexLayout::GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop,
                                         std::vector<glm::vec2>& positions, float& cellSize) {
    const float sqrt3 = std::sqrt(3.f);
    // The tile step that fits the board across and along; a term whose divisor is zero does not
    // limit it.
    const float across = 3 * innerRadius - 1, along = sqrt3 * (4 * innerRadius - 2);
    // The smaller limit wins. With width 3 and innerRadius 2 the limits are 3 / 5 = 0.6 and 6 /
    // 10.39 = 0.577, so the step is 1 and cellSize 0.5. The ring count has no part in this.
    float fit = INFINITY;
    if (across != 0) fit = std::min(fit, width / across);
    if (along != 0) fit = std::min(fit, 2 * width / along);
    float step = sqrt3 * fit;
    // If neither limit gives a finite number, the tiles collapse onto the centre instead of
    // getting unusable positions.
    if (!std::isfinite(step)) step = 0;
    cellSize = step / 2;

    // The centre tile is made whatever boardRadius is, so 0 and 1 give the same board.
    positions.assign(1, glm::vec2(0.f));
    for (int ring = 1; ring < boardRadius; ++ring) {
        for (int corner = 1; corner <= 6; ++corner) {
            // The first corner lies at 90 degrees, straight up, and the rest follow in steps of
            // 60.
            const float theta = glm::radians(60.f * static_cast<float>(corner) + 30.f);
            const glm::vec2 at =
                step * static_cast<float>(ring) * glm::vec2(std::cos(theta), std::sin(theta));
            positions.push_back(at);
            // The tiles along the edge to the next corner.
            const glm::vec2 edge{std::cos(theta + glm::radians(120.f)),
                                 std::sin(theta + glm::radians(120.f))};
            // An edge is as long as the ring's radius, ring steps, so ring - 1 tiles fit between
            // two corners; ring 2 has 6 corners and 6 such tiles.
            for (int k = 1; k < ring; ++k) positions.push_back(at + static_cast<float>(k) * step * edge);
        }
    }
    if (!sortTop) return;
    // Tiles of equal key (mirror images in one row) keep the order they were made in.
    std::vector<std::pair<float, size_t>> keys;
    // The factor 100 makes the row outweigh the distance from the middle. With step 1 the top tile
    // (0, 1) has key -100, its neighbours at (0.87, 0.5) and (-0.87, 0.5) about -49, and the
    // centre 0.
    for (size_t i = 0; i < positions.size(); ++i)
        keys.emplace_back(std::abs(positions[i].x) - 100 * positions[i].y, i);
    std::sort(keys.begin(), keys.end());
    std::vector<glm::vec2> sorted;
    sorted.reserve(positions.size());
    for (const auto& [key, index] : keys) sorted.push_back(positions[index]);
    positions = std::move(sorted);
}

void BhvHexLayout::UpdateLayout() {
    GetHexLayoutPositions(boardRadius, static_cast<float>(width), innerRadius, true, _posArr, _cellSize);
    for (engine::Node* child : GetNode()->Children()) {
        const auto index = static_cast<size_t>(child->SiblingIndex());
        if (index >= _posArr.size()) {
            child->SetActive(false);
            continue;
        }
        // Switched on explicitly, so a child hidden by a smaller board comes back when the board
        // grows.
        child->SetActive(true);
        child->SetLocalPosition({_posArr[index].x, 0.f, _posArr[index].y});
    }
}

}  // namespace KluvBehaviour
