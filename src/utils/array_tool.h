#pragma once
// Two-dimensional arrays stored as arrays of rows: copies, chunks, flips and quarter turns. The
// turns take the column count from the first row; a shorter row reads as default elements.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/log.h"

namespace KluvUtils {

class ArrayTool {
public:
    template <class T>
    using Array2D = std::vector<std::vector<T>>;

    template <class T>
    static Array2D<T> DeepCopyArray2D(const Array2D<T>& array) {
        return array;
    }

    /// Consecutive chunks of `size` elements, the last holding the rest; none when size < 1.
    template <class T>
    static Array2D<T> DivideArray(const std::vector<T>& array, int size) {
        Array2D<T> chunks;
        if (size < 1) return chunks;
        const size_t step = static_cast<size_t>(size);
        for (size_t start = 0; start < array.size(); start += step)
            chunks.emplace_back(
                array.begin() + static_cast<std::ptrdiff_t>(start),
                array.begin() + static_cast<std::ptrdiff_t>(std::min(start + step, array.size())));
        return chunks;
    }

    /// Swaps two elements in place; an index outside the array does nothing.
    template <class T>
    static void Exchange(std::vector<T>& array, int a, int b) {
        const auto size = static_cast<int>(array.size());
        if (a < 0 || b < 0 || a >= size || b >= size) return;
        std::swap(array[static_cast<size_t>(a)], array[static_cast<size_t>(b)]);
    }

    /// Upside down, in place.
    template <class T>
    static void Flip2D(Array2D<T>& array) {
        std::reverse(array.begin(), array.end());
    }

    /// Left to right, in place.
    template <class T>
    static void Mirror2D(Array2D<T>& array) {
        for (auto& row : array) std::reverse(row.begin(), row.end());
    }

    template <class T>
    static void LogArray2D(const Array2D<T>& array) {
        std::string text = "__________________\n";
        for (const auto& row : array) {
            for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + ElementText(row[i]);
            text += "\n";
        }
        engine::Log::Info("{}", text);
    }

    /// A quarter turn clockwise: R rows of C give C rows of R, result[i][j] = a[R-1-j][i].
    template <class T>
    static Array2D<T> Turn90d(const Array2D<T>& a) {
        return Turned(a, true, [](size_t i, size_t j, size_t rows, size_t) { return Cell{rows - 1 - j, i}; });
    }

    /// Half a turn: result[R-1-i][C-1-j] = a[i][j].
    template <class T>
    static Array2D<T> Turn180d(const Array2D<T>& a) {
        return Turned(a, false, [](size_t i, size_t j, size_t rows, size_t columns) {
            return Cell{rows - 1 - i, columns - 1 - j};
        });
    }

    /// A quarter turn counter-clockwise: result[i][j] = a[j][C-1-i].
    template <class T>
    static Array2D<T> Turn270d(const Array2D<T>& a) {
        return Turned(a, true,
                      [](size_t i, size_t j, size_t, size_t columns) { return Cell{j, columns - 1 - i}; });
    }

    /// Turned by a multiple of 90 degrees, clockwise for positive angles. Any other angle is
    /// logged as an error and gives the array unchanged, as 0 does.
    template <class T>
    static Array2D<T> Rotate2D(const Array2D<T>& array, int degrees) {
        if (degrees % 90 != 0) {
            engine::Log::Error("Invalid input; degrees must be a multiple of 90");
            return array;
        }
        switch ((degrees % 360 + 360) % 360) {
            case 90:
                return Turn90d(array);
            case 180:
                return Turn180d(array);
            case 270:
                return Turn270d(array);
            default:
                return array;
        }
    }

private:
    struct Cell {
        size_t row;
        size_t column;
    };

    /// `a` turned: R rows of C give C rows of R when `quarter`, else R rows of C again;
    /// `source(i, j, R, C)` is the cell of `a` that lands at result[i][j].
    template <class T, class Source>
    static Array2D<T> Turned(const Array2D<T>& a, bool quarter, Source source) {
        const size_t rows = a.size();
        const size_t columns = ColumnCount(a);
        const size_t resultRows = quarter ? columns : rows;
        const size_t resultColumns = quarter ? rows : columns;
        Array2D<T> result(resultRows, std::vector<T>(resultColumns));
        for (size_t i = 0; i < resultRows; ++i)
            for (size_t j = 0; j < resultColumns; ++j) {
                const Cell from = source(i, j, rows, columns);
                result[i][j] = At(a, from.row, from.column);
            }
        return result;
    }
    template <class T>
    static std::string ElementText(const T& value) {
        if constexpr (std::is_pointer_v<T>)
            return fmt::format("{}", fmt::ptr(value));
        else if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", value);
        else
            return "?";
    }
    template <class T>
    static size_t ColumnCount(const Array2D<T>& a) {
        return a.empty() ? 0 : a.front().size();
    }
    template <class T>
    static T At(const Array2D<T>& a, size_t row, size_t column) {
        return column < a[row].size() ? a[row][column] : T{};
    }
};

}  // namespace KluvUtils
