/*
 * Checks a dictionary that is saved as two parallel lists, one of keys and one of values.
 * OnBeforeSerialize fills the lists from the pairs and OnAfterDeserialize rebuilds the pairs from
 * the lists, so a direct nlohmann conversion needs the hooks called around it, while Engine::Json
 * runs them itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Scripts/Utilities/Extension/EngineSerializedDictionary.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/Json.hpp"

namespace EngineSerializedDictionaryTest {
namespace {

using Tarnwell::Scripts::Utilities::Extension::EngineSerializedDictionary;

class ScoreTable : public EngineSerializedDictionary<std::string, int> {};
// Pointer keys can be null, which string keys can't; the absent-key test needs that.
class ObjectKeys : public EngineSerializedDictionary<std::shared_ptr<int>, int> {};

TEST(EngineSerializedDictionary, SaveMirrorsThePairsInOrderAndLoadRebuilds) {
    ScoreTable table;
    table.OnBeforeSerialize();
    EXPECT_TRUE(table.KeyData().empty());
    EXPECT_TRUE(table.ValueData().empty());
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Count(), 0u);

    table.Add("b", 2);
    table.Add("a", 1);
    table.OnBeforeSerialize();
    nlohmann::ordered_json json = table;
    EXPECT_EQ(json.dump(), R"({"keyData":["b","a"],"valueData":[2,1]})");

    ScoreTable loaded = json.get<ScoreTable>();
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(loaded.At("a"), 1);
}

TEST(EngineSerializedDictionary, LoadUsesTheShorterListAndTheLastValueOfARepeatedKey) {
    ScoreTable table;
    table.Add("stale", 0);
    table.KeyData() = {"a", "b", "a"};
    table.ValueData() = {1, 2, 3};
    // The rebuild drops the stale pair, then sets a to 1, b to 2 and a to 3. The repeated key
    // keeps its first position and takes the last value.
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table.At("a"), 3);
    EXPECT_EQ(table.KeyData().size(), 3u);  // the lists stay as loaded

    table.KeyData() = {"x", "y", "z"};
    table.ValueData() = {1, 2};
    // Three keys meet two values, so z has no partner and is left out.
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"x", "y"}));

    ScoreTable untouched;
    untouched.KeyData() = {"k"};
    untouched.ValueData() = {5};
    // Only valueData is in the text, so 5 is replaced by 6 and keyData is left alone.
    nlohmann::ordered_json::parse(R"({"valueData":[6]})").get_to(untouched);
    EXPECT_EQ(untouched.KeyData(), (std::vector<std::string>{"k"}));  // a missing member keeps its list
    EXPECT_EQ(untouched.ValueData(), (std::vector<int>{6}));
}

TEST(EngineSerializedDictionary, TheEngineJsonMappingRunsTheHooks) {
    ScoreTable table;
    table.Add("b", 2);
    table.Add("a", 1);
    const std::string text = Engine::Json::Serialize(table);  // mirrors the pairs first
    EXPECT_EQ(text, R"({"keyData":["b","a"],"valueData":[2,1]})");

    const auto loaded = Engine::Json::Deserialize<ScoreTable>(text);  // rebuilds them after
    EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(loaded.At("a"), 1);
}

TEST(EngineSerializedDictionary, AnAbsentKeyFailsTheLoadAndKeepsThePairsBeforeIt) {
    ObjectKeys dictionary;
    auto key = std::make_shared<int>(1);
    dictionary.KeyData() = {key, nullptr, std::make_shared<int>(3)};
    dictionary.ValueData() = {10, 20, 30};
    // The rebuild goes in list order and stops at the null second key: the pair with 10 is already
    // in, and the third is never reached.
    EXPECT_THROW(dictionary.OnAfterDeserialize(), Engine::ArgumentNullException);
    EXPECT_EQ(dictionary.Count(), 1u);
    EXPECT_EQ(dictionary.At(key), 10);
}

}  // namespace
}  // namespace EngineSerializedDictionaryTest
