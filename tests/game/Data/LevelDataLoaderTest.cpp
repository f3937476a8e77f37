/*
 * Feeds JSON text to the level loader and checks either the exception it throws or the level it
 * returns. Refusals are judged by their message, which names the asset key and the broken rule,
 * and the level number where the text yielded one. The last tests write a level out, read it back,
 * and pin how the state counts its rows and columns.
 */
#include "game/Data/LevelDataLoader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Tappel::Data {
namespace LevelDataLoaderTest {
namespace {

TEST(LevelDataLoaderTest, RefusesABrokenLevelNamingTheAssetTheLevelAndTheRule) {
    const char* text =
        R"({"Level": 7, "ArrayBox": [{"column": [1, 2, 1]}, {"column": [1, 2]}], "ListHint": []})";
    try {
        LevelDataLoader::Load(text, "Level_7");
        FAIL() << "a ragged level was accepted";
    } catch (const LevelDataException& error) {
        // The whole message is compared, so its wording and order are fixed here. Indexes count
        // from 0: ArrayBox[1] is the second row, with 2 cells against 3.
        EXPECT_EQ(
            std::string(error.what()),
            "Level asset 'Level_7' (Level 7) is refused: ArrayBox[1] has 2 cells, but the top row has 3: "
            "every row must have the same number of cells");
        EXPECT_EQ(error.AssetKey(), "Level_7");
        EXPECT_EQ(error.Errors().size(), 1u);
    }
}

TEST(LevelDataLoaderTest, RefusesTextThatIsNotALevelAndSaysWhere) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // The cases move inward, from text that does not parse, through a wrong root, member or
    // element type, to a value no colour has. 4294967297 is 2^32 + 1 and would become 1, a valid
    // yellow, if it were cut to 32 bits; 1.5 would likewise become 1 if it were truncated.
    const Case cases[] = {
        {"", "is refused: the text is not valid JSON"},
        {R"({"Level": 1, "ArrayBox": [)", "is refused: the text is not valid JSON"},
        {"[1, 2]", "is refused: a level asset must be a JSON object, found [1,2]"},
        {R"({"Level": "one"})", "is refused: Level: expected a whole number, found \"one\""},
        {R"({"Level": 2, "ArrayBox": {"column": [1]}})", "is refused: ArrayBox: expected an array"},
        {R"({"Level": 2, "ArrayBox": [{"column": [1, 1.5]}]})",
         "is refused: ArrayBox[0]: column[1]: expected a whole number, found 1.5"},
        {R"({"Level": 2, "ArrayBox": [{"column": [1, 4294967297]}]})",
         "is refused: ArrayBox[0]: column[1]: the number 4294967297 is outside the 32-bit range"},
        {R"({"Level": 2, "ArrayBox": [[1, 2]]})", "is refused: ArrayBox[0]: expected an object, found [1,2]"},
        {R"({"Level": 2, "ArrayBox": [{"column": [1]}], "ListHint": [{"gun": "GunRed", "index": 0}]})",
         "is refused: ListHint[0]: gun: expected a whole number"},
        {R"({"Level": 3, "ArrayBox": [{"column": [1, 9]}]})",
         "Level asset 'Bad' (Level 3) is refused: ArrayBox[0].column[1] holds 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            LevelDataLoader::Load(c.Text, "Bad");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const LevelDataException& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("Level asset 'Bad'")) << message;
            EXPECT_NE(message.find(c.Error), std::string::npos) << message;
        }
    }
}

TEST(LevelDataLoaderTest, RefusesHostileLevelsWithShortMessages) {
    struct Case {
        std::string Text;
        std::string Error;
    };
    const std::string deepArray = std::string(100'000, '[') + std::string(100'000, ']');
    // The first text goes far past the nesting limit and is refused as JSON. The second nests 200
    // arrays inside one object, 201 levels, so it stays under the limit of 256 and fails on the
    // type of Level instead. In the last two the offending value is quoted only in part.
    const std::vector<Case> cases = {
        {R"({"Level": 1, "ArrayBox": )" + deepArray + "}",
         "is refused: the text is not valid JSON: it nests arrays and objects deeper than 256 levels"},
        {R"({"Level": )" + std::string(200, '[') + std::string(200, ']') + "}",
         "is refused: Level: expected a whole number, found [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
        {R"({"Level": ")" + std::string(100'000, 'x') + R"("})",
         "is refused: Level: expected a whole number, found \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
    };
    for (const Case& c : cases) {
        // The trace shows the expected error, because the text itself can run to 200,000
        // characters.
        SCOPED_TRACE(c.Error);
        try {
            LevelDataLoader::Load(c.Text, "Bad");
            ADD_FAILURE() << "accepted";
        } catch (const LevelDataException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Error), std::string::npos) << message.substr(0, 300);
            // Bounds the whole message, so a huge value cannot flood a log through its own error.
            EXPECT_LT(message.size(), 200u);
        }
    }
}

TEST(LevelDataLoaderTest, ReadsWhatItWritesAndKeepsDefaultsForMissingMembers) {
    LevelDataState level;
    level.Level = 4;
    level.ArrayBox = {Row{{EBoxType::Yellow, EBoxType::Red}}, Row{{EBoxType::Yellow, EBoxType::Default}}};
    level.ListHint = {{EGunType::GunRed, 0}, {EGunType::GunYellow, 0}};
    const std::string text = LevelDataLoader::ToJsonText(level);
    // Pins the exact layout: one row or hint per line, colours and guns as numbers, and a newline
    // at the end.
    EXPECT_EQ(text,
              "{\n  \"Level\": 4,\n  \"ArrayBox\": [\n    {\"column\":[1,2]},\n    {\"column\":[1,0]}\n  ],\n"
              "  \"ListHint\": [\n    {\"gun\":2,\"index\":0},\n    {\"gun\":1,\"index\":0}\n  ]\n}\n");
    EXPECT_EQ(LevelDataLoader::Load(text, "Level_4"), level);

    // No hints, an unknown member: an empty list, and the member ignored.
    const LevelDataState plain =
        LevelDataLoader::Load(R"({"Level": 5, "ArrayBox": [{"column": [2]}], "Extra": true})", "Level_5");
    EXPECT_TRUE(plain.ListHint.empty());
    EXPECT_EQ(plain.Row(), 1);
    EXPECT_EQ(plain.Column(), 1);
}

TEST(LevelDataStateTest, ColumnCountsTheTopRowAndANewAssetHasNoHints) {
    LevelDataState level;
    EXPECT_TRUE(level.ListHint.empty());
    EXPECT_EQ(level.Row(), 0);
    EXPECT_EQ(level.Column(), 0);
    // Rows of 4, 2 and 0 cells: the column count reads the first alone and gives 4, while all
    // three count as rows. The state itself accepts ragged rows; refusing them is left to the
    // loader's checks.
    level.ArrayBox = {Row{std::vector<EBoxType>(4)}, Row{std::vector<EBoxType>(2)}, Row{}};
    EXPECT_EQ(level.Column(), 4);
    EXPECT_EQ(level.Row(), 3);
}

}  // namespace
}  // namespace LevelDataLoaderTest
}  // namespace Velmora::Tappel::Data
