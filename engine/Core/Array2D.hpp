/*
 * Stores the grid in one vector, column after column, and both access operators go through Offset,
 * which checks the position and computes the index. The dimensions change only together with the
 * whole array, by assignment or move. Out-of-range access throws IndexOutOfRangeException.
 */
#pragma once
// A rectangular array indexed [column, row], bounds-checked on every access.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Core/Errors.hpp"

namespace Engine {

template <typename T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int columns, int rows, const T& fill = T()) : columns_(columns), rows_(rows) {
        // Must come before the casts below, which would turn a negative size into a huge one.
        if (columns < 0 || rows < 0) throw ArgumentOutOfRangeException("Array dimensions must be non-negative.");
        cells_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), Slot{fill});
    }

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // Length of dimension 0 (columns) or 1 (rows).
    int GetLength(int dimension) const {
        if (dimension == 0) return columns_;
        if (dimension == 1) return rows_;
        throw IndexOutOfRangeException();
    }
    std::size_t Size() const { return cells_.size(); }
    bool InBounds(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }

    T& operator()(int column, int row) { return cells_[Offset(column, row)].Value; }
    const T& operator()(int column, int row) const { return cells_[Offset(column, row)].Value; }

    // The value is copied into a Slot first, so it may refer to a cell of this same array.
    void Fill(const T& value) { cells_.assign(cells_.size(), Slot{value}); }

    bool operator==(const Array2D& other) const {
        // The dimensions count too: 2 by 3 and 3 by 2 hold equally many cells but differ.
        return columns_ == other.columns_ && rows_ == other.rows_ && cells_ == other.cells_;
    }

private:
    std::size_t Offset(int column, int row) const {
        if (!InBounds(column, row)) throw IndexOutOfRangeException();
        // With 3 columns and 2 rows, cell (2, 1) is at 2 * 2 + 1 = 5, the last of 6.
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(row);
    }

    // A wrapper keeps Array2D<bool> cells addressable (no vector<bool> proxies).
    struct Slot {
        T Value;
        bool operator==(const Slot&) const = default;
    };

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Slot> cells_;
};

}  // namespace Engine
