/*
 * Loads the game configuration from JSON and checks how its list of per-game entries becomes a map
 * keyed by class. The fixture points the assets folder at a temporary one and registers readers
 * for two entry classes, which must happen before Load parses a file naming them. Other tests fill
 * gameConfigs by hand and call OnEnable or RefreshData to rebuild the map. The last two load the
 * shipped file and check the start values of the sound and player records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Models/PlayerState.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/core/Models/ShippedGameConfigs.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace OrrinConfigTest {
namespace {

using Engine::Assets::RecordTypes;
using Tarnwell::Scripts::Models::IGameConfig;
using Tarnwell::Scripts::Models::OrrinConfig;
using Json = nlohmann::ordered_json;

// Stands between the interface and BlueprintConfig, so a lookup by a base class can be told from
// one by the entry's own class.
class BlueprintSettingsBase : public IGameConfig {};
// A local class; the kit's class of the same name is written Blueprints::BlueprintConfig in the
// shipped-file test.
class BlueprintConfig : public BlueprintSettingsBase {
public:
    // Starts as true, so the false read from the JSON shows that the reader ran.
    bool isResourceMode = true;
};
class AnalyticConfig : public IGameConfig {};

class OrrinConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Storage::Paths::SetAssetsFolder(folder.Path());
        RecordTypes::Register<BlueprintConfig, IGameConfig>(
            "BlueprintConfig", [](const Json& json, BlueprintConfig& c) {
                // A key missing from the JSON keeps the member's present value.
                c.isResourceMode = json.value("isResourceMode", c.isResourceMode);
            });
        // This class has no fields to fill, so it is registered without a reader.
        RecordTypes::Register<AnalyticConfig, IGameConfig>("AnalyticConfig", nullptr);
    }
    // The assets folder is a process-wide setting and would otherwise still name the temporary
    // folder in later tests.
    void TearDown() override { Engine::Storage::Paths::ResetForTests(); }

    // Writes the text where LoadFromResources looks for it, below the assets folder chosen in
    // SetUp. The parent folders are created first because the temporary one starts without them.
    std::shared_ptr<OrrinConfig> Load(const std::string& text) {
        const auto path = folder / "Resources/GameConfigs/OrrinConfig.json";
        Engine::Storage::Files::CreateDirectories(path.parent_path());
        Engine::Storage::Files::WriteAllText(path, text);
        return OrrinConfig::LoadFromResources();
    }

    Engine::Testing::HeadlessEngine engine;
    TestSupport::TempFolder folder;
};

TEST_F(OrrinConfigTest, EachConfigIsFoundUnderItsOwnClassOnly) {
    auto config = Load(R"({"configVersion": "2", "apiKey": "KEYFROMTHEFILE", "gameName": "Tappel",
        "gameConfigs": [{"$type": "BlueprintConfig", "isResourceMode": false}, {"$type": "AnalyticConfig"}]})");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ConfigVersion(), "2");
    EXPECT_EQ(config->APIKey(), "KEYFROMTHEFILE");
    EXPECT_EQ(config->GameName(), "Tappel");
    EXPECT_EQ(config->GameId().size(), 36u);  // the placeholder, as the file names none

    auto blueprint = config->GetGameConfig<BlueprintConfig>();
    ASSERT_NE(blueprint, nullptr);
    EXPECT_FALSE(blueprint->isResourceMode);
    EXPECT_TRUE(config->HasGameConfig<AnalyticConfig>());
    // The map is keyed by each entry's exact class, so asking for the interface finds nothing
    // although both entries implement it.
    EXPECT_FALSE(config->HasGameConfig<IGameConfig>());
    EXPECT_EQ(config->GetGameConfig<BlueprintSettingsBase>(), nullptr);
    // Exactly one message: GetGameConfig reports a miss, while the failed HasGameConfig check
    // above stays silent.
    EXPECT_EQ(engine.Console().Messages(),
              std::vector<std::string>{"Don't find any game config with type = BlueprintSettingsBase"});
}

TEST_F(OrrinConfigTest, WithoutConfigsNothingIsFoundAndARefreshKeepsThePreviousMap) {
    auto empty = Load(R"({"gameName": "Tappel"})");
    ASSERT_NE(empty, nullptr);
    // With no entries the map is absent, not empty, and both lookups must cope with that.
    EXPECT_FALSE(empty->typeToGameConfig.has_value());
    EXPECT_FALSE(empty->HasGameConfig<BlueprintConfig>());
    EXPECT_EQ(empty->GetGameConfig<BlueprintConfig>(), nullptr);
    EXPECT_TRUE(engine.Console().Contains("Don't find any game config with type = BlueprintConfig"));

    OrrinConfig config;
    config.gameConfigs = {std::make_shared<BlueprintConfig>()};
    config.OnEnable();
    config.gameConfigs.clear();
    config.OnEnable();  // re-enabled with an emptied list: the map stays
    EXPECT_TRUE(config.HasGameConfig<BlueprintConfig>());
}

TEST_F(OrrinConfigTest, ADuplicateOrEmptyEntryStopsTheRebuild) {
    OrrinConfig config;
    config.gameConfigs = {std::make_shared<AnalyticConfig>(), std::make_shared<BlueprintConfig>(),
                          std::make_shared<AnalyticConfig>(), std::make_shared<BlueprintConfig>()};
    // The third entry repeats the class of the first. The two entries before it are already in the
    // map and stay there after the throw, so a failed rebuild is not rolled back.
    EXPECT_THROW(config.RefreshData(), Engine::DuplicateKeyException);
    EXPECT_TRUE(config.HasGameConfig<BlueprintConfig>());
    EXPECT_EQ(config.typeToGameConfig->Count(), 2u);

    config.gameConfigs = {std::make_shared<BlueprintConfig>(), nullptr, std::make_shared<AnalyticConfig>()};
    // The rebuild starts from a new map and stops at the null in second place. AnalyticConfig
    // comes after it and is never added, and the one from the earlier map is gone too.
    EXPECT_THROW(config.RefreshData(), Engine::ArgumentNullException);
    EXPECT_FALSE(config.HasGameConfig<AnalyticConfig>());
}

TEST(OrrinConfigResource, TheShippedConfigurationLoads) {
    Engine::Testing::HeadlessEngine engine;
    // Its per-game entries name their classes, whose readers come first.
    Blueprints::BlueprintConfig::RegisterRecordType();
    CoreTests::RegisterOuterLayerGameConfigs();
    // Uses no fixture, so the assets folder is the default one and not a temporary folder.
    auto config = OrrinConfig::LoadFromResources();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GameName(), "Tappel");
    EXPECT_EQ(config->APIKey().size(), 14u);
    EXPECT_EQ(config->GameId().size(), 36u);
    EXPECT_TRUE(config->HasGameConfig<Blueprints::BlueprintConfig>());
    // Any message logged while loading or looking up the entry would fail the test.
    EXPECT_TRUE(engine.Console().Records().empty());
}

TEST(SoundSetting, ANeverStoredRecordKeepsItsStartValues) {
    Tarnwell::Scripts::Models::SoundSetting settings;
    // Nothing has been stored for this record, so Init must leave the values it was built with.
    settings.Init();
    EXPECT_TRUE(settings.MasterVolume->Value());
    EXPECT_FALSE(settings.MuteMusic->Value());
    EXPECT_FALSE(settings.MuteSound->Value());
    EXPECT_EQ(settings.MusicValue->Value(), 1.0f);
    EXPECT_EQ(settings.SoundValue->Value(), 1.0f);

    Tarnwell::Scripts::Models::PlayerState state;
    EXPECT_EQ(state.PlayerData().Email, "");
    EXPECT_EQ(state.PlayerData().AvatarTexture, nullptr);
}

}  // namespace
}  // namespace OrrinConfigTest
