// Fuzzes the CSV tokenizer against a plain character-by-character reading of
// the same rules: any input must read within bounds, give the same cells and
// line numbers, and fail only where the plain reading finds an open quote.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text/CsvRowReader.hpp"

namespace {

// One row as the reader should report it; Line is the one-based line on which the row starts, even
// if a quoted cell runs over several lines.
struct PlainRow {
    std::size_t Line;
    std::vector<std::string> Cells;
};

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Every row, header first; false when a quote is left open.
bool ReadPlainly(std::string_view text, std::vector<PlainRow>& rows) {
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t line = 1;
    const std::size_t n = text.size();
    // Call only with i on a line end. A \r\n pair is stepped over as one, so it counts as a single
    // line.
    auto endLine = [&] {
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
    };
    while (i < n) {
        // A # starts a comment only where a row would begin; after a comma it is ordinary cell
        // text.
        if (text[i] == '#') {
            while (i < n && !IsLineEnd(text[i])) ++i;
            if (i < n) endLine();
            continue;
        }
        // Blank lines give no row but still advance the line number.
        if (IsLineEnd(text[i])) {
            endLine();
            continue;
        }
        PlainRow row{line, {}};
        for (;;) {
            std::string cell;
            // A quote opens a quoted part only as the first character of a cell; in a"b it is kept
            // as text.
            if (i < n && text[i] == '"') {
                ++i;
                for (;;) {
                    // The unfinished row is not added, so rows holds just the complete ones before
                    // it.
                    if (i >= n) return false;
                    const char c = text[i];
                    if (c == '"') {
                        // A doubled quote stands for one: "a""b" reads as a"b.
                        if (i + 1 < n && text[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Inside quotes the \r of a \r\n pair is not counted, because the \n after it
                    // will be.
                    if (c == '\n' || (c == '\r' && !(i + 1 < n && text[i + 1] == '\n'))) ++line;
                    cell += c;
                    ++i;
                }
            }
            while (i < n && text[i] != ',' && !IsLineEnd(text[i])) cell += text[i++];
            // Text after a closing quote joins the same cell, so "a"b gives ab.
            row.Cells.push_back(cell);
            if (i >= n) break;
            if (text[i] == ',') {
                // The loop runs again even at the end of the text, so a trailing comma yields a
                // last empty cell.
                ++i;
                continue;
            }
            endLine();
            break;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<PlainRow> expected;
    const bool complete = ReadPlainly(text, expected);
    // Counts the rows read so far. It stays 0 while the header is read, so a quote left open there
    // matches an empty expected list.
    std::size_t row = 0;
    try {
        Engine::CsvRowReader reader(text);
        Check(expected.empty() ? reader.HeaderWidth() == 0 : reader.Header() == expected[0].Cells);
        for (const std::string& name : reader.Header()) reader.FindColumn(name);
        row = 1;
        while (reader.Read()) {
            Check(row < expected.size());
            Check(reader.LineNumber() == expected[row].Line);
            Check(reader.CellCount() == expected[row].Cells.size());
            // Cells missing from a short row read as empty up to the header's width; one index
            // further must throw.
            const std::size_t width = std::max(reader.CellCount(), reader.HeaderWidth());
            for (std::size_t i = 0; i < width; ++i) {
                Check(reader.Cell(i) ==
                      (i < reader.CellCount() ? std::string_view(expected[row].Cells[i]) : ""));
            }
            try {
                reader.Cell(width);
                Check(false);
            } catch (const Engine::IndexOutOfRangeException&) {
            }
            ++row;
        }
        // The header counts as row 1 even for a text without rows, hence the minimum of 1.
        Check(complete && row == std::max<std::size_t>(expected.size(), 1));
    } catch (const Engine::CsvException&) {
        // A refusal is right only if the plain reading also failed, and after the same number of
        // complete rows.
        Check(!complete && row == expected.size());
    }
    return 0;
}
