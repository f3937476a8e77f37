// Parsing limits and the short quotes that messages carry: outside texts (a
// stored record, a table cell, a level file) may be hostile or damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/Text/Json.hpp"

namespace JsonParseTest {
namespace {

namespace Json = Engine::Json;
using Json::JsonValue;

std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    text += std::string(static_cast<std::size_t>(depth), '}');
    return text;
}

struct SavedProgress {
    int Count = 0;
    std::string Name;
    std::vector<std::vector<int>> Board;
    Engine::OrderedMap<std::string, int> Scores;
    TAPPEL_FIELDS(SavedProgress, TAPPEL_FIELD(Count), TAPPEL_FIELD(Name), TAPPEL_FIELD(Board),
                  TAPPEL_FIELD(Scores))
};

TEST(JsonParse, RefusesTextsNestedDeeperThanTheLimitWithoutBuildingThem) {
    const int limit = Json::MaxParseDepth;
    EXPECT_EQ(Json::Parse(Nested(limit)).size(), 1u);
    EXPECT_TRUE(Json::TryParse(NestedObjects(limit)).has_value());
    // Far deeper than the stack could ever copy, printed or not; an unclosed
    // text is refused for its depth before its end is reached.
    const std::vector<std::string> deep = {Nested(limit + 1), NestedObjects(limit + 1), Nested(200'000),
                                           std::string(200'000, '['), NestedObjects(50'000)};
    for (const std::string& text : deep) {
        SCOPED_TRACE(text.substr(0, 12) + "... of " + std::to_string(text.size()));
        try {
            Json::Parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const Json::JsonSyntaxException& error) {
            EXPECT_EQ(error.Reason(), "it nests arrays and objects deeper than 256 levels");
            EXPECT_EQ(std::string(error.what()), "The text is not valid JSON: " + error.Reason());
        }
        EXPECT_FALSE(Json::TryParse(text).has_value());
        // A stored record that deep is a failure to read, not a crash at every start.
        const auto record = Json::TryDeserialize<SavedProgress>(R"({"Board":)" + text + "}");
        EXPECT_FALSE(record.Ok());
        EXPECT_NE(record.Error.find("deeper than 256 levels"), std::string::npos) << record.Error;
    }
}

TEST(JsonParse, MessagesQuoteOnlyAShortPieceOfABadValue) {
    const std::string huge(100'000, 'x');
    // A syntax error after a long token, and bad values in record members.
    const std::vector<std::string> texts = {
        R"({"Count":")" + huge,
        R"({"Count":")" + huge + R"("})",
        R"({"Name":{"a":")" + huge + R"("}})",
        R"({"Scores":{")" + huge + R"(":"no"}})",
    };
    for (const std::string& text : texts) {
        const auto record = Json::TryDeserialize<SavedProgress>(text);
        ASSERT_FALSE(record.Ok());
        EXPECT_LT(record.Error.size(), 400u) << record.Error.substr(0, 400);
    }
    const auto quoted = Json::TryDeserialize<SavedProgress>(R"({"Count":")" + huge + R"("})");
    EXPECT_NE(quoted.Error.find("'" + std::string(80, 'x') + "...' is not a value of"), std::string::npos)
        << quoted.Error;
}

TEST(JsonParse, ExcerptsAreShortWhateverTheSizeOrDepthOfTheValue) {
    EXPECT_EQ(Json::Excerpt(JsonValue::parse(R"({"a":[1,2.5,"t\u00e9"],"b":null})")),
              R"({"a":[1,2.5,"t\u00e9"],"b":null})");
    EXPECT_EQ(Json::Excerpt(JsonValue(std::string(100, 'y')), 10), "\"yyyyyyyyy...");
    EXPECT_EQ(Json::ExcerptText(std::string(100, 'y'), 10), "yyyyyyyyyy...");
    // Cut on a character, never inside one.
    EXPECT_EQ(Json::ExcerptText("aa\xC3\xA9", 3), "aa...");

    // Built directly (no parser limit): deeper than any recursion could print.
    JsonValue deep = 1;
    for (int i = 0; i < 20'000; ++i) {
        JsonValue outer = JsonValue::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(Json::Excerpt(deep, 5), "[[[[[...");
    JsonValue wide = JsonValue::object();
    for (int i = 0; i < 1000; ++i) wide[std::to_string(i)] = std::string(1000, 'z');
    EXPECT_EQ(Json::Excerpt(wide).size(), 83u);
}

}  // namespace
}  // namespace JsonParseTest
