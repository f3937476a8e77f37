/*
 * Covers snake case, JSON text, file digests, hierarchy paths, component lookup and text binding,
 * with each test standing on its own. Tests that create scene objects or read the console start a
 * HeadlessEngine first, and it lives until the test ends. The string and JSON tests are plain
 * calls that need no engine.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/EngineExtension.hpp"
#include "core/Scripts/Utilities/ExtensionMethod.hpp"
#include "core/Scripts/Utilities/MD5Utils.hpp"
#include "core/Scripts/Utilities/ReactiveTextBindingExtension.hpp"
#include "core/Scripts/Utilities/StringExtension.hpp"
#include "engine/Rx/ReactiveProperty.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace SmallUtilitiesTest {
namespace {

namespace Utilities = Tarnwell::Scripts::Utilities;

// Every ASCII capital is lowered and, unless it opens the text, gets an underscore before it, so a
// run such as URL becomes u_r_l. Digits cause no split, which is why Level2Up gives level2_up, and
// non-ASCII letters pass through unchanged.
TEST(StringExtension, SnakeCaseSplitsBeforeEveryCapitalAfterTheFirst) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"LevelStart", "level_start"},
        {"AdRevenue", "ad_revenue"},
        {"URLOpened", "u_r_l_opened"},
        {"level_max", "level_max"},
        {"Level2Up", "level2_up"},
        {"", ""},
        {"X", "x"},
        {"Ünïcode", "Ünïcode"},
        {"ILocal", "i_local"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Utilities::StringExtension::ToSnakeCase(input), expected);
}

TEST(StringExtension, SnakeCaseIgnoresTheProcessLocale) {
    // A Turkish locale maps "I" to a dotless i in locale-aware lowering.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the text behind the returned pointer, so the name is
    // copied before switching.
    const std::string saved = previous ? previous : "C";
    // Null means the locale is not installed. The test then runs under the old locale, and the
    // failure message says which case applied.
    const bool switched = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    const std::string result = Utilities::StringExtension::ToSnakeCase("InterstitialId");
    // The locale belongs to the whole process, so it is put back before anything is checked and
    // cannot leak into later tests.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(result, "interstitial_id") << (switched ? "under tr_TR" : "tr_TR not installed");
}

struct Reward {
    std::string Id = "coin";
    int Amount = 5;
    TAPPEL_FIELDS(Reward, TAPPEL_FIELD(Id), TAPPEL_FIELD(Amount))
};

TEST(ExtensionMethod, JsonOfValuesListsAndRecords) {
    // Whole floats keep a decimal, as in 3.0, and 0.1f prints in its short form without the extra
    // digits of a widened double.
    EXPECT_EQ(Utilities::ExtensionMethod::ToJson(std::vector<float>{1.5f, 0.1f, 3.0f}), "[1.5,0.1,3.0]");
    EXPECT_EQ(Utilities::ExtensionMethod::ToJson(std::vector<float>{}), "[]");
    EXPECT_EQ(Utilities::StringExtension::ToJson(std::string("a\"b")), "\"a\\\"b\"");
    EXPECT_EQ(Utilities::ExtensionMethod::ToJson(std::vector<std::vector<int>>{{1}, {2, 3}}), "[[1],[2,3]]");
    // Members appear in the order listed in TAPPEL_FIELDS.
    EXPECT_EQ(Utilities::StringExtension::ToJson(Reward{}), R"({"Id":"coin","Amount":5})");
}

TEST(MD5Utils, DigestOfAFileAndEmptyTextWhenItCannotBeRead) {
    Engine::Testing::HeadlessEngine engine;
    TestSupport::TempFolder folder;
    const auto empty = folder / "empty.bin";
    // Opening the stream creates the file and closing it at once leaves it with zero bytes.
    std::ofstream(empty).close();
    const auto text = folder / "abc.txt";
    // The temporary stream closes at the end of this statement, so the three bytes are on disk
    // before the digest is taken.
    std::ofstream(text) << "abc";
    EXPECT_EQ(Utilities::MD5Utils::GetMD5HashFromFile(empty.string()), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Utilities::MD5Utils::GetMD5HashFromFile(text.string()), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(engine.Console().Records().empty());

    EXPECT_EQ(Utilities::MD5Utils::GetMD5HashFromFile((folder / "missing.zip").string()), "");
    // A folder exists but cannot be read as a file, so it takes the same path as a missing one:
    // empty text and one logged error.
    EXPECT_EQ(Utilities::MD5Utils::GetMD5HashFromFile(folder.Path().string()), "");
    const auto errors = engine.Console().Messages(Engine::ConsoleLevel::Error);
    // One error per failed call. The assertion stops the test here if there are none, since
    // errors[0] is read next.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("missing.zip"), std::string::npos) << errors[0];
}

TEST(ExtensionMethod, PathsRunFromTheRootDown) {
    Engine::Testing::HeadlessEngine engine;
    auto* level = Engine::GameObject::Create("Level");
    auto* board = Engine::GameObject::Create("Board", level->GetTransform());
    auto* gun = Engine::GameObject::Create("Gun", board->GetTransform());
    EXPECT_EQ(Utilities::ExtensionMethod::GetPath(*gun->GetTransform()), "Level/Board/Gun");
    EXPECT_EQ(Utilities::ExtensionMethod::Path(*gun), "Level/Board/Gun");
    // A root has no parent to prepend, so its path is the bare name without a slash.
    EXPECT_EQ(Utilities::ExtensionMethod::Path(*level->GetTransform()), "Level");
}

struct Marker : Engine::Component {};

TEST(EngineExtension, GetOrAddReplacesADestroyedComponent) {
    Engine::Testing::HeadlessEngine engine;
    auto* object = Engine::GameObject::Create("Holder");
    Marker* first = Utilities::EngineExtension::GetOrAddComponent<Marker>(*object);
    // Asking through the transform reaches the same object, so the existing component is returned
    // and no second one is added.
    EXPECT_EQ(Utilities::EngineExtension::GetOrAddComponent<Marker>(*object->GetTransform()), first);
    Engine::Object::DestroyImmediate(first);
    // The destroyed marker must not be handed back, so this call has to add a new one.
    Marker* second = Utilities::EngineExtension::GetOrAddComponent<Marker>(*object);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());

    const Engine::Color faded = Utilities::EngineExtension::CloneAndSetAlpha(Engine::Color::Red(), 0.5f);
    EXPECT_EQ(faded, Engine::Color(1, 0, 0, 0.5f));
}

// Keeps the last text written, so the test can read back what the binding sent.
struct Label : Engine::Component {
    std::string Text;
    void SetText(std::string text) { Text = std::move(text); }
};

TEST(ReactiveTextBindingExtension, TextFollowsTheValueUntilDisposed) {
    Engine::Testing::HeadlessEngine engine;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Label>();
    Engine::Rx::ReactiveProperty<int> coins(5);
    auto binding = Utilities::ReactiveTextBindingExtension::SubscribeToText(coins, *label);
    // Subscribing writes the current value at once, before any change.
    EXPECT_EQ(label->Text, "5");
    coins.SetValue(12);
    EXPECT_EQ(label->Text, "12");
    binding->Dispose();
    coins.SetValue(13);
    EXPECT_EQ(label->Text, "12");

    Engine::Rx::ReactiveProperty<std::string> title("Shop");
    auto titleBinding = Utilities::ReactiveTextBindingExtension::SubscribeToText(title, *label);
    EXPECT_EQ(label->Text, "Shop");
    // Destroying the object takes the label with it, so the label pointer must not be read from
    // here on. The binding is still alive when the title changes.
    Engine::Object::DestroyImmediate(label->GetGameObject());
    title.SetValue("Gone");  // a destroyed label is no longer written
    titleBinding->Dispose();
}

}  // namespace
}  // namespace SmallUtilitiesTest
