/*
 * Checks how GUIDs are made, printed, parsed and ordered. NewGuid draws from the seeded engine
 * random source, so resetting the seed repeats its values, while NewSystemGuid gives different
 * ones under the same seed. The text tests send one value through four formats and back, then feed
 * malformed strings to both TryParse and Parse, which answer with an empty optional and an
 * exception.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

#include "engine/Core/Errors.hpp"
#include "engine/Core/Guid.hpp"
#include "engine/Core/Random.hpp"

namespace GuidTest {
namespace {

TEST(Guid, NewGuidsAreVersion4AndFollowTheSeed) {
    Engine::Random::ResetForTests(5);
    const Engine::Guid guid = Engine::Guid::NewGuid();
    const std::string text = guid.ToString();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[8], '-');
    // Groups of 8, 4, 4, 4 and 12 digits put hyphens at 8, 13, 18 and 23, so index 14 opens the
    // third group and index 19 the fourth.
    EXPECT_EQ(text[14], '4');                                          // version
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);  // variant
    for (char c : text) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << text;

    Engine::Random::ResetForTests(5);
    EXPECT_EQ(Engine::Guid::NewGuid(), guid);
    std::unordered_set<Engine::Guid> many;
    for (int i = 0; i < 1000; ++i) many.insert(Engine::Guid::NewGuid());
    EXPECT_EQ(many.size(), 1000u);
}

TEST(Guid, SystemGuidsAreVersion4AndIgnoreTheSeed) {
    Engine::Random::ResetForTests(5);
    const std::string text = Engine::Guid::NewSystemGuid().ToString();
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
    Engine::Random::ResetForTests(5);
    EXPECT_NE(Engine::Guid::NewSystemGuid().ToString(), text);
}

TEST(Guid, TextFormsRoundTrip) {
    const auto guid = Engine::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(guid.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(guid.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(guid.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
    EXPECT_EQ(guid.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
    for (const char* format : {"N", "B", "P", "D"})
        EXPECT_EQ(Engine::Guid::Parse(guid.ToString(format)), guid);
    EXPECT_EQ(Engine::Guid::Parse("  0f8fad5bd9cb469fa16570867728950e\n"), guid);
    EXPECT_THROW(guid.ToString("X"), Engine::FormatException);

    // In order: empty, one digit short, an underscore for a hyphen, a brace closed by a
    // parenthesis, the non-hex digit g, and a first hyphen one place too far right with the length
    // still 36.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b_d9cb-469f-a165-70867728950e",
                            "{0f8fad5b-d9cb-469f-a165-70867728950e)", "0f8fad5bd9cb469fa16570867728950g",
                            "0f8fad5bd-9cb-469f-a165-70867728950e"}) {
        EXPECT_FALSE(Engine::Guid::TryParse(bad).has_value()) << bad;
        EXPECT_THROW(Engine::Guid::Parse(bad), Engine::FormatException) << bad;
    }
}

TEST(Guid, EmptyAndOrderFollowTheText) {
    EXPECT_TRUE(Engine::Guid().IsEmpty());
    EXPECT_EQ(Engine::Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    const auto low = Engine::Guid::Parse("00000000-0000-0000-0000-0000000000ff");
    const auto high = Engine::Guid::Parse("00000001-0000-0000-0000-000000000000");
    // The first group outweighs the last: a 1 in the leading group beats ff at the end, which is
    // also how the strings compare.
    EXPECT_LT(low, high);
    EXPECT_LT(low.ToString(), high.ToString());
    const std::set<Engine::Guid> ordered{high, low, Engine::Guid()};
    EXPECT_EQ(*ordered.begin(), Engine::Guid());
}

}  // namespace
}  // namespace GuidTest
