/*
 * Splits CSV text into cells in one forward pass, recording offsets instead of copying cells that
 * can be used as written. The constructor parses the first row, copies its names into header_ and
 * maps them to columns; every Read then reuses cells_ and scratch_ for the next row. ParseRow
 * skips comments and blank lines and hands each cell to ParseQuotedCell or ParsePlainCell, which
 * on success leave pos_ on the separator, the line break or the end of the text. line_ advances
 * with the parsing, while rowLine_ keeps the row's first line for error messages.
 */
#include "engine/Text/CsvRowReader.hpp"

#include <array>
#include <atomic>
#include <cstring>

namespace Engine {
namespace {

// Stored in columns_ in place of an index; no real column can reach this value.
constexpr std::size_t Ambiguous = static_cast<std::size_t>(-1);

// Relaxed order is enough: the atomic increment alone makes the numbers distinct, and no other
// data is published through it.
std::atomic<std::uint64_t> nextSerial{1};

// Characters that end a cell outside quotes.
constexpr std::array<bool, 256> MakeCellEnds() {
    std::array<bool, 256> ends{};
    ends[static_cast<unsigned char>(',')] = true;
    ends[static_cast<unsigned char>('\n')] = true;
    ends[static_cast<unsigned char>('\r')] = true;
    return ends;
}
constexpr std::array<bool, 256> CellEnds = MakeCellEnds();

bool IsCellEnd(char c) {
    // Without the cast a byte above 127, as in UTF-8 text, could be a negative index where char is
    // signed.
    return CellEnds[static_cast<unsigned char>(c)];
}

// Line breaks in [begin, end): "\n", "\r\n" and a lone "\r" each count once.
std::size_t CountLineBreaks(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t lines = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        // In a "\r\n" pair the '\r' is passed over and the '\n' counted, so "a\r\nb\rc" holds two
        // breaks.
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++lines;
    }
    return lines;
}

std::string Quoted(std::string_view name) {
    std::string out = "'";
    out.append(name);
    out += '\'';
    return out;
}

}  // namespace

CsvRowReader::CsvRowReader(std::string_view text)
    : text_(text), serial_(nextSerial.fetch_add(1, std::memory_order_relaxed)) {
    // A byte-order mark written by some editors is not part of the first name.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    // Without any row the header stays empty; an unterminated quote throws out of the constructor,
    // so no reader exists.
    if (ParseRow()) {
        header_.reserve(cells_.size());
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            // The name is copied because a quoted one may lie in scratch_, which is cleared below.
            header_.emplace_back(View(cells_[i]));
            auto [it, added] = columns_.try_emplace(header_.back(), i);
            // For the header "a,b,a" the third cell finds "a" already present and replaces its
            // index 0 with the marker, while "b" keeps 1.
            if (!added) it->second = Ambiguous;
        }
    }
    cells_.clear();
    scratch_.clear();
}

bool CsvRowReader::Read() {
    // Reset before parsing because ParseRow may throw; the reader then has no current row.
    hasRow_ = false;
    cells_.clear();
    if (!ParseRow()) {
        cells_.clear();
        return false;
    }
    hasRow_ = true;
    return true;
}

CsvColumn CsvRowReader::FindColumn(std::string_view name) const {
    // NameHash and std::equal_to<> are transparent, so the lookup needs no temporary std::string.
    const auto it = columns_.find(name);
    if (it == columns_.end()) return {CsvColumnStatus::Missing, 0};
    if (it->second == Ambiguous) return {CsvColumnStatus::Ambiguous, 0};
    return {CsvColumnStatus::Found, it->second};
}

std::size_t CsvRowReader::ColumnIndex(std::string_view name) const {
    const CsvColumn column = FindColumn(name);
    switch (column.Status) {
        case CsvColumnStatus::Found:
            return column.Index;
        case CsvColumnStatus::Ambiguous:
            throw CsvException(
                "The header names column " + Quoted(name) + " more than once, so it is ambiguous", rowLine_);
        case CsvColumnStatus::Missing:
            break;
    }
    throw KeyNotFoundException("The header has no column " + Quoted(name));
}

std::string_view CsvRowReader::CellOutsideRow(std::size_t index) const {
    // Tested first, so that a missing row is not taken for a short one. With four header columns
    // and a row of two cells, index 3 reads as empty and index 4 throws.
    if (!hasRow_) throw InvalidOperationException("The CSV reader is not positioned on a row");
    if (index < header_.size()) return {};
    throw IndexOutOfRangeException("Cell " + std::to_string(index) + " is past the " +
                                   std::to_string(cells_.size()) + " cells of the row on line " +
                                   std::to_string(rowLine_) + " and the " + std::to_string(header_.size()) +
                                   " columns of the header");
}

bool CsvRowReader::ParseRow() {
    const std::size_t n = text_.size();
    // Comment lines and blank lines between rows.
    while (pos_ < n) {
        // Only the first character of a line counts: a line that starts with a blank is a row,
        // even if '#' or nothing follows.
        const char c = text_[pos_];
        if (c == '#') {
            while (pos_ < n && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
            if (pos_ >= n) break;
        } else if (c != '\n' && c != '\r') {
            break;
        }
        // Both branches arrive here with pos_ on a line break; "\r\n" is taken as one, so line_
        // rises once.
        const char end = text_[pos_++];
        if (end == '\r' && pos_ < n && text_[pos_] == '\n') ++pos_;
        ++line_;
    }
    if (pos_ >= n) return false;

    // Kept before the cells are read, since breaks inside quotes move line_ on.
    rowLine_ = line_;
    cells_.clear();
    scratch_.clear();
    for (;;) {
        if (pos_ < n && text_[pos_] == '"') {
            ParseQuotedCell();
        } else {
            ParsePlainCell();
        }
        // Tested after a cell is stored, so "a," at the end of the text yields two cells, the
        // second empty.
        if (pos_ >= n) break;
        const char c = text_[pos_++];
        if (c == ',') continue;
        if (c == '\r' && pos_ < n && text_[pos_] == '\n') ++pos_;
        ++line_;
        break;
    }
    return true;
}

// A quote inside an unquoted cell is ordinary text, and a cell of length zero is still recorded.
void CsvRowReader::ParsePlainCell() {
    const std::size_t n = text_.size();
    const char* data = text_.data();
    const std::size_t start = pos_;
    std::size_t p = pos_;
    while (p < n && !IsCellEnd(data[p])) ++p;
    cells_.push_back({start, p - start, false});
    pos_ = p;
}

void CsvRowReader::ParseQuotedCell() {
    const std::size_t n = text_.size();
    const char* data = text_.data();
    const std::size_t start = pos_ + 1;  // after the opening quote
    std::size_t p = start;
    std::size_t lines = 0;
    // The cell is a view of the text unless a doubled quote or text after the
    // closing quote makes it differ; then it is built in scratch_.
    bool copied = false;
    // All copied cells of a row share scratch_. They are held as offsets because appending may
    // move its buffer.
    const std::size_t scratchStart = scratch_.size();
    std::size_t contentEnd = 0;
    for (;;) {
        const void* found = p < n ? std::memchr(data + p, '"', n - p) : nullptr;
        if (found == nullptr) {
            line_ += lines;
            ThrowUnterminated();
        }
        const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        lines += CountLineBreaks(text_, p, quote);
        // For "a""b" in quotes, the first pass appends a and one quote and resumes after the pair;
        // the closing quote then adds b, giving a"b.
        if (quote + 1 < n && data[quote + 1] == '"') {
            // A doubled quote: keep one.
            scratch_.append(data + (copied ? p : start), quote + 1 - (copied ? p : start));
            copied = true;
            p = quote + 2;
            continue;
        }
        if (copied) scratch_.append(data + p, quote - p);
        contentEnd = quote;
        pos_ = quote + 1;
        break;
    }
    // Text between the closing quote and the end of the cell is kept as written.
    std::size_t tail = pos_;
    while (tail < n && !IsCellEnd(data[tail])) ++tail;
    // With "ab"cd the quoted part ab is copied first if it was not yet, then cd, giving the cell
    // abcd.
    if (tail > pos_) {
        if (!copied) scratch_.append(data + start, contentEnd - start);
        copied = true;
        scratch_.append(data + pos_, tail - pos_);
        pos_ = tail;
    }
    line_ += lines;
    if (copied) {
        // The last field tells View whether the offset counts from scratch_ or from text_.
        cells_.push_back({scratchStart, scratch_.size() - scratchStart, true});
    } else {
        cells_.push_back({start, contentEnd - start, false});
    }
}

void CsvRowReader::ThrowUnterminated() {
    // Moving to the end makes a later Read return false instead of resuming inside the broken
    // cell.
    pos_ = text_.size();
    cells_.clear();
    throw CsvException("Unterminated quoted cell in the row starting on line " + std::to_string(rowLine_),
                       rowLine_);
}

}  // namespace Engine
