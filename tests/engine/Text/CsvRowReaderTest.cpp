/*
 * Checks how CsvRowReader splits a text into a header and rows, how columns are found by name, and
 * which error each misuse raises. The header is available as soon as the reader is built, while
 * cells need a successful Read first. Transcript runs a reader to its end and writes all it
 * reports into one line of text, so a whole parse can be compared with a single expected string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Text/CsvRowReader.hpp"

namespace CsvRowReaderTest {
namespace {

using Engine::CsvColumnStatus;
using Engine::CsvRowReader;

// One text and the transcript expected from it. Columns and Index have defaults, so a case that
// needs no lookup or probe can stop after Expected.
struct CsvCase {
    const char* Name;
    std::string Text;
    std::string Expected;
    std::vector<std::string> Columns = {};  // looked up after the header
    std::optional<std::size_t> Index = {};  // read on every row
};

// What a reader makes of a text, as one line: "H=" header, then per row
// "line:cell|cell", lookups as "name=found:i|missing|ambiguous", a probed index
// as "[i]=text" or "[i]=!Kind", and a tokenizer error as "!CsvException@line".
std::string Transcript(const CsvCase& c) {
    std::string out;
    auto add = [&out](std::string_view a, std::string_view b = {}) {
        out += a;
        out += b;
    };
    try {
        CsvRowReader reader(c.Text);
        add("H=");
        // An empty text gives a header of width 0, so the loop adds nothing and the transcript is
        // just "H=".
        for (std::size_t i = 0; i < reader.HeaderWidth(); ++i) add(i ? "|" : "", reader.Header()[i]);
        for (const std::string& name : c.Columns) {
            const auto column = reader.FindColumn(name);
            add(" ", name);
            if (column.Status == CsvColumnStatus::Found) add("=found:", std::to_string(column.Index));
            if (column.Status == CsvColumnStatus::Ambiguous) add("=ambiguous");
            if (column.Status == CsvColumnStatus::Missing) add("=missing");
        }
        while (reader.Read()) {
            add(" ; ", std::to_string(reader.LineNumber()));
            add(":");
            // The count is the row's own and not the header's: ",," gives three empty cells, while
            // a row "1" under three columns shows only one.
            for (std::size_t i = 0; i < reader.CellCount(); ++i) add(i ? "|" : "", reader.Cell(i));
            if (c.Index) {
                add(" [", std::to_string(*c.Index));
                add("]=");
                // Caught here and not further out, so that a failed probe is noted in the
                // transcript and the remaining rows are still read.
                try {
                    add(reader.Cell(*c.Index));
                } catch (const Engine::IndexOutOfRangeException&) {
                    add("!IndexOutOfRange");
                }
            }
        }
    } catch (const Engine::CsvException& e) {
        // The transcript is empty only if building the reader threw, since "H=" is added right
        // after. An error in the header therefore stands alone, without a separator.
        add(out.empty() ? "" : " ; ", "!CsvException@");
        add(std::to_string(e.Line()));
    }
    return out;
}

TEST(CsvRowReader, ReadsTheTableFormat) {
    const std::vector<CsvCase> cases = {
        {"plain rows", "a,b\n1,2\n3,4", "H=a|b ; 2:1|2 ; 3:3|4"},
        {"CRLF, lone CR and a final line break", "a,b\r\n1,2\r3,4\r\n", "H=a|b ; 2:1|2 ; 3:3|4"},
        {"quoted comma", "a,b\n\"x,y\",z\n", "H=a|b ; 2:x,y|z"},
        {"line break inside quotes counts lines", "a\n\"l1\nl2\"\nnext\n", "H=a ; 2:l1\nl2 ; 4:next"},
        {"doubled quotes", "a,b\n\"say \"\"hi\"\"\",\"\"\"\"\n", "H=a|b ; 2:say \"hi\"|\""},
        {"text after a closing quote and quotes inside plain cells", "a,b\n\"x\"y,a\"b\n",
         "H=a|b ; 2:xy|a\"b"},
        {"comment lines, also before the header; '#' inside quotes is text",
         "# note\na,b\n#1,2\n3,4\n\"#5\",6", "H=a|b ; 4:3|4 ; 5:#5|6"},
        {"blank lines skipped", "a\n\n1\n\r\n\n2\n\n", "H=a ; 3:1 ; 6:2"},
        {"cells untrimmed", "a, b \n 1 , 2 ", "H=a| b  ; 2: 1 | 2 "},
        {"empty cells and a short row read as empty",
         "a,b,c\n,,\n1\n",
         "H=a|b|c ; 2:|| [2]= ; 3:1 [2]=",
         {},
         2},
        {"a long row reads its own cells; past both is an error",
         "a,b\n1,2,3\n4\n",
         "H=a|b ; 2:1|2|3 [2]=3 ; 3:4 [2]=!IndexOutOfRange",
         {},
         2},
        {"header lookup is exact; a twice-named column is ambiguous",
         "id,Name,id\n1,x,2\n",
         "H=id|Name|id id=ambiguous Name=found:1 name=missing ; 2:1|x|2",
         {"id", "Name", "name"}},
        {"byte-order mark is not part of the first name",
         "\xEF\xBB\xBFid\n1",
         "H=id id=found:0 ; 2:1",
         {"id"}},
        {"empty text", "", "H="},
        {"header only", "# c\na,b\n", "H=a|b"},
        {"unterminated quote", "a\n1\n\"open,\n2\n", "H=a ; 2:1 ; !CsvException@3"},
        {"unterminated quote after a doubled one", "a\n\"x\"\"", "H=a ; !CsvException@2"},
        {"unterminated quote in the header", "\"a,b\n1", "!CsvException@1"},
        {"lone quote at the very end", "a\n\"", "H=a ; !CsvException@2"},
    };
    for (const CsvCase& c : cases) EXPECT_EQ(Transcript(c), c.Expected) << c.Name;
}

TEST(CsvRowReader, NamedLookupsAndMisuseRaiseDistinctErrors) {
    CsvRowReader reader("id,id,name\n1,2,x\n");
    EXPECT_THROW(reader.Cell(0), Engine::InvalidOperationException);  // before the first Read
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Cell("name"), "x");
    // A name that occurs twice is refused, not resolved to its first column; it raises a different
    // error from a name that does not occur at all.
    EXPECT_THROW(reader.Cell("id"), Engine::CsvException);
    EXPECT_THROW(reader.Cell("missing"), Engine::KeyNotFoundException);
    EXPECT_FALSE(reader.Read());
    EXPECT_FALSE(reader.HasRow());
    // Once Read has returned false there is no current row, so the last one cannot be read by
    // mistake.
    EXPECT_THROW(reader.Cell(0), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace CsvRowReaderTest
