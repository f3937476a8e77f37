/*
 * Lays children out in a grid of equal cells. The four passes build on each other: horizontal
 * input gathers the children and reports widths, horizontal layout sets cell sizes, vertical input
 * derives the row count from the width now in place, and vertical layout positions the children on
 * both axes. The later passes reuse rectChildren_ without gathering it again, so the order
 * matters.
 */
#include "engine/UI/Layout/GridLayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {

void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, because the passes divide by this count.
    SetProperty(constraintCount_, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must run before the count is read from rectChildren_.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Columns needed for the given rows, rounded up: 7 children in 3 rows need 3. The small
        // subtraction keeps an exact quotient from being rounded up by float error, so 6 in 3 rows
        // stays 2.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        // Without a constraint one column is enough, while the preferred shape is nearly square: 7
        // children have a root of about 2.65, so 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // Each column counts a cell and a gap, and the last gap is taken off. Three 100 wide cells
    // with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        padding + (cellSize_.X + spacing_.X) * static_cast<float>(minColumns) - spacing_.X,
        padding + (cellSize_.X + spacing_.X) * static_cast<float>(preferredColumns) - spacing_.X, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const RectTransform* rect = GetRectTransform();
        const float width = rect ? rect->GetRect().Width : 0.0f;
        // One spacing is added since the last cell needs no gap after it. A width of 340 with
        // padding 20 gives 330 / 110 = 3 columns; the 0.001 keeps float error from losing the
        // third.
        const int cellCountX = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(Padding().Horizontal()) + spacing_.X + 0.001f) /
                              (cellSize_.X + spacing_.X))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace = static_cast<float>(Padding().Vertical()) +
                           (cellSize_.Y + spacing_.Y) * static_cast<float>(minRows) - spacing_.Y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; the positions follow in the vertical pass.
        for (RectTransform* child : rectChildren_) {
            tracker_.Add(this, child,
                         DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                             DrivenTransformProperties::SizeDelta);
            // Both anchors sit on the parent's top left corner, so the size delta is exactly the
            // cell size.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // Also keeps the upper bounds of the clamps below at 1 or more, as std::clamp requires.
    if (count == 0) return;
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const float width = rect->GetRect().Width, height = rect->GetRect().Height;
    const RectOffset padding = Padding();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Whole-number rounding up: 7 children in 3 columns give 2 full rows plus 1.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less can't be divided by, so the axis counts as unlimited; the
        // clamps below bring it down to what the children need.
        cellCountX =
            cellSize_.X + spacing_.X <= 0.0f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor(
                                  (width - static_cast<float>(padding.Horizontal()) + spacing_.X + 0.001f) /
                                  (cellSize_.X + spacing_.X))));
        cellCountY =
            cellSize_.Y + spacing_.Y <= 0.0f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor(
                                  (height - static_cast<float>(padding.Vertical()) + spacing_.Y + 0.001f) /
                                  (cellSize_.Y + spacing_.Y))));
    }
    // Relies on the numeric values of the corners: odd ones mirror x, and 2 and 3 mirror y.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only occupied cells count towards alignment. With room for 3 by 5 cells, 7 children use
        // 3 columns and 6 / 3 + 1 = 3 rows; 2 children use 2 columns and 1 row.
        actualCellCountX = std::clamp(cellCountX, 1, count);
        actualCellCountY = std::clamp(cellCountY, 1, (count - 1) / cellsPerMainAxis + 1);
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, count);
        actualCellCountX = std::clamp(cellCountX, 1, (count - 1) / cellsPerMainAxis + 1);
    }
    const Vector2 requiredSpace(static_cast<float>(actualCellCountX) * cellSize_.X +
                                    static_cast<float>(actualCellCountX - 1) * spacing_.X,
                                static_cast<float>(actualCellCountY) * cellSize_.Y +
                                    static_cast<float>(actualCellCountY - 1) * spacing_.Y);
    const Vector2 startOffset(GetStartOffset(0, requiredSpace.X), GetStartOffset(1, requiredSpace.Y));
    for (int i = 0; i < count; ++i) {
        int positionX, positionY;
        // Child 5 with 3 cells per line lands in column 2, row 1 when rows fill first, and in
        // column 1, row 2 when columns do.
        if (startAxis_ == Axis::Horizontal) {
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // Mirrors within the occupied cells, so of 3 columns, column 0 becomes 2. A short last row
        // then leaves its gap on the left.
        if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        // Both axes are placed in this one pass, since the column count needs the final width and
        // the row count the final height.
        SetChildAlongAxis(child, 0,
                          startOffset.X + (cellSize_.X + spacing_.X) * static_cast<float>(positionX),
                          cellSize_.X);
        SetChildAlongAxis(child, 1,
                          startOffset.Y + (cellSize_.Y + spacing_.Y) * static_cast<float>(positionY),
                          cellSize_.Y);
    }
}

}  // namespace Engine::UI
