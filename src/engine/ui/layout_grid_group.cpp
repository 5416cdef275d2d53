/*
 * Arranges the collected children in equal cells and reports how much room the grid needs. For
 * each axis CalculateLayoutInput gathers the children and sets the totals, then SetLayout places
 * that same list, so the order matters. Widths are settled before heights, which lets the row
 * count follow from the final width.
 */
#include "engine/ui/layout_grid_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Division rounded up: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::Describe(TypeInfo<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize_)
        .Field("spacing", &GridLayoutGroup::spacing_)
        .Field("startCorner", &GridLayoutGroup::startCorner_)
        .Field("startAxis", &GridLayoutGroup::startAxis_)
        .Field("constraint", &GridLayoutGroup::constraint_)
        .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

int GridLayoutGroup::FittingCells(int axis) const {
    float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0) return INT_MAX;
    // n cells have n - 1 gaps, so one extra spacing makes the division come out even: width 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The small addition keeps float rounding from
    // losing a cell that just fits.
    float room = RectSize()[axis] - padding_.Along(axis) + spacing_[axis] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    CollectChildren();
    const int count = static_cast<int>(children_.size());
    const int fixed = std::max(1, constraintCount_);
    int minCells = 1, preferredCells = 1;
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask
    // for 4 columns.
    if (axis == 0) {
        if (constraint_ == GridConstraint::FixedColumnCount)
            minCells = preferredCells = fixed;
        else if (constraint_ == GridConstraint::FixedRowCount)
            minCells = preferredCells = CeilDiv(count, fixed);
        else
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        // The rows follow from the columns, which the width (set before heights) decides.
        if (constraint_ == GridConstraint::FixedColumnCount)
            minCells = CeilDiv(count, fixed);
        else if (constraint_ == GridConstraint::FixedRowCount)
            minCells = fixed;
        else
            minCells = CeilDiv(count, FittingCells(0));
        // The columns are known by now, so the height has no range between minimum and preferred.
        preferredCells = minCells;
    }
    // The last cell has no gap after it: 3 cells of 100 with spacing 10 and padding 20 take 20 +
    // 330 - 10 = 340.
    auto extent = [&](int cells) {
        return padding_.Along(axis) + (cellSize_[axis] + spacing_[axis]) * float(cells) - spacing_[axis];
    };
    SetTotals(axis, extent(minCells), extent(preferredCells), 0);
}

void GridLayoutGroup::SetLayout(int axis) {
    const int count = static_cast<int>(children_.size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount_);
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount_);
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    // A line is a row when filling horizontally and a column otherwise; perLine is how many
    // children go in before the next line starts.
    const bool rowsFirst = startAxis_ == GridAxis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    int usedColumns, usedRows;
    if (rowsFirst) {
        // Cells that stay empty are not counted, so two children in a three-column grid are
        // aligned as a block two cells wide.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const int used = axis == 0 ? usedColumns : usedRows;
    const float required = float(used) * cellSize_[axis] + float(used - 1) * spacing_[axis];
    const float start = StartOffset(axis, required);
    const int corner = static_cast<int>(startCorner_);
    // Relies on the order of GridCorner: the odd values are the right corners, and 2 and 3 the
    // lower ones.
    const bool flip = axis == 0 ? (corner % 2 == 1) : (corner / 2 == 1);
    // With 3 per row, child 4 lands in column 1, row 1. Flipping counts from the far side of the
    // used block, so with 3 used columns column 0 becomes 2.
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        int cell = axis == 0 ? column : row;
        if (flip) cell = used - 1 - cell;
        SetChildAlongAxis(children_[size_t(i)], axis,
                          start + (cellSize_[axis] + spacing_[axis]) * float(cell), cellSize_[axis]);
    }
}

}  // namespace engine
