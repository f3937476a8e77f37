#pragma once
// The tables' CSV tokenizer. The first row is the header; cells are separated
// by ","; a cell in double quotes may hold commas and line breaks, and a doubled
// quote inside it stands for one quote; a line beginning with "#" is a comment;
// blank lines are skipped; cell text is kept exactly as written (no trimming).
//
// The reader works over text it does not own (the text must outlive it) and is
// positioned on one row at a time. Table texts may be downloaded, so every
// input is read within its bounds and malformed text gives an error, never a
// crash.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Core/Errors.hpp"

namespace Engine {

// Malformed table text (an unterminated quote) or an ambiguous header name.
// Line() is the 1-based line where the offending row starts.
class CsvException : public FormatException {
public:
    CsvException(const std::string& message, std::size_t line) : FormatException(message), line_(line) {}
    const char* TypeName() const noexcept override { return "CsvException"; }
    std::size_t Line() const noexcept { return line_; }

private:
    std::size_t line_;
};

enum class CsvColumnStatus { Found, Missing, Ambiguous };

struct CsvColumn {
    CsvColumnStatus Status = CsvColumnStatus::Missing;
    std::size_t Index = 0;  // meaningful when Found

    bool Found() const { return Status == CsvColumnStatus::Found; }
};

class CsvRowReader {
public:
    // Reads the header row (the first row that is neither a comment nor blank).
    // An empty text has an empty header and no rows. Throws CsvException when
    // the header row has an unterminated quote.
    explicit CsvRowReader(std::string_view text);

    CsvRowReader(const CsvRowReader&) = delete;
    CsvRowReader& operator=(const CsvRowReader&) = delete;

    // The header cells, in column order.
    const std::vector<std::string>& Header() const { return header_; }
    std::size_t HeaderWidth() const { return header_.size(); }

    // Moves to the next row; false at the end of the text (no current row
    // then). Throws CsvException on an unterminated quote.
    bool Read();

    // Header name to column index, by exact (case-sensitive) comparison. A name
    // the header holds twice is ambiguous.
    CsvColumn FindColumn(std::string_view name) const;
    // The column of a name; throws KeyNotFoundException when the header lacks
    // it and CsvException when it is ambiguous.
    std::size_t ColumnIndex(std::string_view name) const;

    // Cells of the current row. A row shorter than the header reads its missing
    // cells as ""; an index past both the row and the header throws
    // IndexOutOfRangeException. Without a current row, InvalidOperationException.
    // The view stays valid until the next Read.
    std::string_view Cell(std::size_t index) const {
        if (hasRow_ && index < cells_.size()) return View(cells_[index]);  // every cell of a table read
        return CellOutsideRow(index);
    }
    std::string_view Cell(std::string_view name) const { return Cell(ColumnIndex(name)); }
    // Cells actually present on the current row (may differ from the header).
    std::size_t CellCount() const { return cells_.size(); }
    bool HasRow() const { return hasRow_; }

    // A number no other reader of the process has (never 0): users that cache
    // header lookups know by it whether a row comes from the header they saw.
    std::uint64_t Serial() const { return serial_; }

    // 1-based line on which the current row starts (the header's line before
    // the first Read), counting comment lines and line breaks inside quotes.
    std::size_t LineNumber() const { return rowLine_; }

private:
    struct Span {
        std::size_t Offset;
        std::size_t Length;
        bool InScratch;
    };

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    // Parses the row at pos_ into cells_; false when only comments and blank
    // lines remain.
    bool ParseRow();
    void ParseQuotedCell();
    void ParsePlainCell();
    // Ends reading (no later row is trusted) and throws.
    [[noreturn]] void ThrowUnterminated();
    std::string_view View(const Span& span) const {
        const char* base = span.InScratch ? scratch_.data() : text_.data();
        return {base + span.Offset, span.Length};
    }
    // Cell for a missing row or an index past the row's cells.
    std::string_view CellOutsideRow(std::size_t index) const;

    std::string_view text_;
    std::uint64_t serial_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;     // line at pos_
    std::size_t rowLine_ = 1;  // line where the current row starts
    bool hasRow_ = false;
    std::vector<Span> cells_;
    std::string scratch_;  // unescaped text of quoted cells that needed it
    std::vector<std::string> header_;
    // Column of each header name; npos marks a name given twice.
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> columns_;
};

}  // namespace Engine
