#pragma once
// Children in a grid of equal cells, filled row by row or column by column from one corner.
#include <glm/vec2.hpp>

#include "engine/ui/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
/// Flexible fits as many columns as the width allows; the others fix the column or row count.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

TJ_NAMED_ENUM_CODEC(GridCorner, "upper-left", "upper-right", "lower-left", "lower-right");
TJ_NAMED_ENUM_CODEC(GridAxis, "horizontal", "vertical");
TJ_NAMED_ENUM_CODEC(GridConstraint, "flexible", "fixed-columns", "fixed-rows");

class GridLayoutGroup : public LayoutGroup {
public:
    void SetCellSize(glm::vec2 size) { cellSize_ = size, Changed(); }
    void SetSpacing(glm::vec2 spacing) { spacing_ = spacing, Changed(); }
    void SetStartCorner(GridCorner corner) { startCorner_ = corner, Changed(); }
    /// Horizontal fills a row before starting the next one.
    void SetStartAxis(GridAxis axis) { startAxis_ = axis, Changed(); }
    void SetConstraint(GridConstraint constraint) { constraint_ = constraint, Changed(); }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count, Changed(); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    static void Describe(TypeInfo<GridLayoutGroup>& type);

private:
    int FittingCells(int axis) const;

    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f, 0.f};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
