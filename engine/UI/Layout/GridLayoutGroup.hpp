#pragma once
// Children in a grid of equal cells (CellSize, Spacing between them), filled
// row by row (StartAxis Horizontal) or column by column, from the StartCorner.
// The number of columns follows the width unless Constraint fixes the column
// or row count. The cells' block is aligned in the padded area by
// ChildAlignment. Children are given the cell size.
#include "engine/Math/Vector2.hpp"
#include "engine/UI/Layout/LayoutGroup.hpp"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine::UI
