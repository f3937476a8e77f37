/*
 * Checks the formatting of texts with numbered items such as "{0,5}" and "{0:X2}", first through
 * CompositeFormat and then through the fmt library with formatters for dates and time spans. Most
 * of the work is one table, run case by case with a fresh console capture. A valid format gives
 * its text silently, while a bad one comes back unchanged and logs exactly one error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/Text/CompositeFormat.hpp"
#include "engine/Text/FmtFormatters.hpp"

namespace CompositeFormatTest {
namespace {

using Engine::CompositeFormat;
using Engine::DateTime;
using Engine::FormatArg;
using Engine::TimeSpan;

TEST(CompositeFormat, FormatsItemsAndLogsBadFormats) {
    struct Case {
        std::string format;
        std::vector<FormatArg> args;
        std::string expected;
        bool logsError;
    };
    // An item is an index, an optional width and an optional format. In "{0 , -3 :00}|" the 7
    // first becomes "07" and is then padded on the right to three places, giving "07 |". Spaces
    // are accepted after the index but not before it, so "{ 0}" is an error. A width never
    // shortens: "abcd" in width 3 stays whole. The two-byte letter counts as one unit, so width 3
    // adds two spaces.
    const std::vector<Case> cases = {
        {"Hello {0}, you have {1} coins", {std::string("Ann"), 5}, "Hello Ann, you have 5 coins", false},
        {"{1}{0}{1}", {std::string("a"), std::string("b")}, "bab", false},
        {"{0,5}|", {7}, "    7|", false},
        {"{0,-5}|", {7}, "7    |", false},
        {"{0 , -3 :00}|", {7}, "07 |", false},
        {"{0,3}", {std::string("abcd")}, "abcd", false},
        {"{0,3}", {std::string("\xC3\xA9")}, "  \xC3\xA9", false},  // width in UTF-16 units
        {"<color=#{0:X2}{1:X2}{2:X2}>{3}</color>",
         {0, 255, 127, std::string("go")},
         "<color=#00FF7F>go</color>",
         false},
        {"{0:0.0} ms ({1:0.} fps)", {10.0f, 100.0f}, "10.0 ms (100 fps)", false},
        {"+{0:N0}", {12500}, "+12,500", false},
        {"{0:N0}%", {45.6f}, "46%", false},
        {"{0}", {1.5f}, "1.5", false},
        {"{0}", {0.1f}, "0.1", false},
        {"{0} {1}", {true, false}, "True False", false},
        {"{0:X2}", {true}, "True", false},  // texts and flags ignore the format
        {"[{0}]", {std::monostate()}, "[]", false},
        {"{0:dd/MM/yyyy}", {DateTime(2024, 5, 1)}, "01/05/2024", false},
        {"{0}", {DateTime(2024, 5, 1, 8, 0, 0)}, "05/01/2024 08:00:00", false},
        {"{0:hh\\:mm}", {TimeSpan(3, 7, 0)}, "03:07", false},
        {"delay - {0}", {TimeSpan(1, 2, 3, 4)}, "delay - 1.02:03:04", false},
        {"{{0}} {0}", {1}, "{0} 1", false},
        {"}}{{", {}, "}{", false},
        {"no items", {}, "no items", false},
        {"{1}", {std::string("a")}, "{1}", true},
        {"{0", {std::string("a")}, "{0", true},
        {"{0:X2", {1}, "{0:X2", true},
        {"a}b", {}, "a}b", true},
        {"{x}", {1}, "{x}", true},
        {"{}", {1}, "{}", true},
        {"{ 0}", {1}, "{ 0}", true},
        {"{0,}", {1}, "{0,}", true},
        {"{0:a{b}", {1}, "{0:a{b}", true},
        {"{0:X2}", {1.5}, "{0:X2}", true},
        {"{0:hhh}", {TimeSpan(1, 0, 0)}, "{0:hhh}", true},
        {"{0:Q}", {DateTime()}, "{0:Q}", true},
        {"{1000000}", {1}, "{1000000}", true},
        {"{0,1000000}", {1}, "{0,1000000}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Each case has its own capture, so an error logged by one case cannot be counted in the
        // next.
        auto capture = Engine::ConsoleCapture::Install();
        EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.expected);
        const auto errors = capture->Messages(Engine::ConsoleLevel::Error);
        if (c.logsError) {
            ASSERT_EQ(errors.size(), 1u);
            // Searching backwards from position 0 can only match at the start, so this tests the
            // beginning of the message and leaves the reason after the colon open.
            EXPECT_EQ(errors[0].rfind("Invalid format string \"" + c.format + "\": ", 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        capture->Uninstall();
    }
}

TEST(CompositeFormat, VariadicArgumentsAndQuietTry) {
    // The double dash is the separator followed by the minus sign of -8; the char is written as a
    // letter and not as its number.
    EXPECT_EQ(CompositeFormat::Format("{0}-{1}-{2}-{3}", "text", 7u, std::int64_t{-8}, 'c'), "text-7--8-c");
    std::string error;
    // There are no arguments, so index 2 is out of range; the reason is handed back through error.
    EXPECT_FALSE(CompositeFormat::TryFormat("{2}", {}, &error));
    EXPECT_NE(error.find("argument index 2"), std::string::npos);
    EXPECT_EQ(Engine::ToText(FormatArg(2.5)), "2.5");
}

TEST(FmtFormatters, DatesAndSpansTakeTheirOwnFormats) {
    const DateTime date(2024, 5, 1, 8, 30, 0);
    // Everything after the item's first colon belongs to the date or span, including the escaped
    // colon in the second format.
    EXPECT_EQ(fmt::format("{0:dd/MM/yyyy} {1:hh\\:mm}", date, TimeSpan(3, 7, 0)), "01/05/2024 03:07");
    // Without a format the month comes first, so 1 May reads "05/01", the reverse of the explicit
    // format above.
    EXPECT_EQ(fmt::format("{}", date), "05/01/2024 08:30:00");
    // Plain integers keep fmt's own format rules, where the width and zero are written "02X" and
    // not "X2".
    EXPECT_EQ(fmt::format("{0:02X}{1:02X}", 0, 255), "00FF");
}

}  // namespace
}  // namespace CompositeFormatTest
