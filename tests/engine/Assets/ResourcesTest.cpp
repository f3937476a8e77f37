// Configuration records from the resources folder, typed through the record
// table, with interface-typed lists and the enable hook; text resources.
#include <gtest/gtest.h>

#include "engine/Reflection/FieldList.hpp"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetSystem.hpp"
#include "engine/Assets/RecordTypes.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Scene/GameObject.hpp"
#include "tests/engine/Assets/AssetTestSupport.hpp"

namespace ResourcesTest {
namespace {

using namespace Engine;
using namespace Engine::Assets;
using Json = nlohmann::ordered_json;

// The virtual destructor makes the type polymorphic. The typeid in OnEnable and the
// dynamic_pointer_cast in the tests need that to see the concrete record behind the interface.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;
};

class BlueprintConfig : public IGameConfig {
public:
    // The default is true and the files below say false, so a value that was never read would
    // show.
    bool isResourceMode = true;
    std::string resourceBlueprintPath = "BlueprintData/";
};

class AnalyticConfig : public IGameConfig {
public:
    std::string appToken;
};

// Record with a list of interface-typed entries. It also notes what its enable hook saw, which
// shows whether the hook ran before or after the list was filled.
class KitConfig {
public:
    std::string gameName;
    std::vector<std::shared_ptr<IGameConfig>> gameConfigs;
    // Concrete types of the non-empty entries, in list order, as of the latest OnEnable.
    std::vector<std::type_index> enabledWith;
    int enableCalls = 0;

    // Found and called by the loader, not by the tests. Clearing first makes enabledWith describe
    // the latest call alone, while enableCalls keeps adding up.
    void OnEnable() {
        ++enableCalls;
        enabledWith.clear();
        // Entries that could not be read stay in the list as null, so they must be skipped before
        // being dereferenced for typeid.
        for (const auto& config : gameConfigs)
            if (config) enabledWith.emplace_back(typeid(*config));
    }
};

// A record that declares its fields reads through the JSON mapping.
class AdsConfig {
public:
    int interval = 10;
    std::string placement = "none";
    TAPPEL_FIELDS(AdsConfig, TAPPEL_FIELD(interval), TAPPEL_FIELD(placement))
};

// AssetFixture supplies the temporary assets folder, Write and the headless engine. The folder is
// set as the assets folder in its constructor, before SetUp and the test bodies run.
class ConfigResources : public ::testing::Test, protected AssetTests::AssetFixture {
protected:
    void SetUp() override {
        // The second type argument allows this record in lists of IGameConfig. The mapping reads
        // isResourceMode alone, so resourceBlueprintPath keeps its initial value.
        RecordTypes::Register<BlueprintConfig, IGameConfig>(
            "BlueprintConfig", [](const Json& json, BlueprintConfig& c) {
                // The current member is passed as the fallback, so an absent key leaves the
                // default in place.
                c.isResourceMode = json.value("isResourceMode", c.isResourceMode);
            });
        RecordTypes::Register<AnalyticConfig, IGameConfig>(
            "AnalyticConfig",
            [](const Json& json, AnalyticConfig& c) { c.appToken = json.value("appToken", c.appToken); });
        // Registered without an interface, so KitConfig loads as a record of its own but is
        // refused as an entry of an IGameConfig list.
        RecordTypes::Register<KitConfig>("KitConfig", [](const Json& json, KitConfig& c) {
            c.gameName = json.value("gameName", c.gameName);
            // ReadList picks the type of an entry by its "$type" name. Without the key, the empty
            // array gives an empty list.
            c.gameConfigs = RecordTypes::ReadList<IGameConfig>(json.value("gameConfigs", Json::array()));
        });
    }
};

TEST_F(ConfigResources, ARecordWithInterfaceTypedEntriesLoadsAndItsEnableHookHasRun) {
    Write("Resources/GameConfigs/KitConfig.json", R"({
        "gameName": "Tappel",
        "gameConfigs": [
            {"$type": "BlueprintConfig", "isResourceMode": false},
            {"$type": "AnalyticConfig", "appToken": "abc123"}
        ]
    })");
    // The path is relative to the Resources folder and has no extension; the loader adds ".json".
    auto config = Resources::Load<KitConfig>("GameConfigs/KitConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->gameName, "Tappel");
    ASSERT_EQ(config->gameConfigs.size(), 2u);
    auto blueprint = std::dynamic_pointer_cast<BlueprintConfig>(config->gameConfigs[0]);
    auto analytic = std::dynamic_pointer_cast<AnalyticConfig>(config->gameConfigs[1]);
    ASSERT_NE(blueprint, nullptr);
    ASSERT_NE(analytic, nullptr);
    EXPECT_FALSE(blueprint->isResourceMode);
    EXPECT_EQ(blueprint->resourceBlueprintPath, "BlueprintData/");  // missing members keep defaults
    EXPECT_EQ(analytic->appToken, "abc123");
    // The hook ran once, after the list was filled.
    EXPECT_EQ(config->enableCalls, 1);
    // Both types are present only if the hook ran after the mapping had filled gameConfigs.
    EXPECT_EQ(config->enabledWith,
              (std::vector<std::type_index>{typeid(BlueprintConfig), typeid(AnalyticConfig)}));

    // Loaded once: the same shared record comes back.
    EXPECT_EQ(Resources::Load<KitConfig>("GameConfigs/KitConfig"), config);
    // Still one call: the second Load returned the kept record without reading or enabling it
    // again.
    EXPECT_EQ(config->enableCalls, 1);
    EXPECT_TRUE(engine.Console().Records().empty());
}

TEST_F(ConfigResources, BadEntriesAreLeftEmptyWithAnErrorAndBadFilesAnswerNull) {
    // One good entry, then four that fail in turn: an unregistered type, no "$type", a plain null,
    // and a registered type that is not an IGameConfig.
    Write("Resources/GameConfigs/KitConfig.json", R"({"gameConfigs": [
        {"$type": "BlueprintConfig"}, {"$type": "AdConfig"}, {"appToken": "x"}, null, {"$type": "KitConfig"}
    ]})");
    auto config = Resources::Load<KitConfig>("GameConfigs/KitConfig");
    ASSERT_NE(config, nullptr);
    // Bad entries keep their place, so the positions in the list match those in the file.
    ASSERT_EQ(config->gameConfigs.size(), 5u);
    EXPECT_NE(config->gameConfigs[0], nullptr);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(config->gameConfigs[i], nullptr) << i;
    EXPECT_TRUE(engine.Console().Contains("Unknown record type 'AdConfig'"));
    EXPECT_TRUE(engine.Console().Contains("does not name its type"));
    EXPECT_TRUE(engine.Console().Contains("'KitConfig' cannot stand in this list"));

    engine.Console().Clear();
    // An absent file is an ordinary answer and logs nothing, while the broken file below also
    // answers null but reports an error.
    EXPECT_EQ(Resources::Load<KitConfig>("GameConfigs/Absent"), nullptr);
    EXPECT_TRUE(engine.Console().Records().empty());
    Write("Resources/GameConfigs/Broken.json", "{\"gameName\": ");
    EXPECT_EQ(Resources::Load<KitConfig>("GameConfigs/Broken"), nullptr);
    EXPECT_TRUE(engine.Console().Contains("'GameConfigs/Broken' is not valid JSON"));

    // Paths that climb with "..", start at the root or hold an empty segment are refused with an
    // exception, not answered with null like an absent file.
    for (const char* path :
         {"../GameConfigs/KitConfig", "GameConfigs/../../x", "/etc/passwd", "GameConfigs//KitConfig", ""})
        EXPECT_THROW(Resources::Load<KitConfig>(path), ArgumentException) << path;
}

TEST_F(ConfigResources, TextResourcesAndTypedDataAssetsOfTheCatalog) {
    Write("Resources/BlueprintData/Items.csv", "Id,Name\n1,Coin\n");
    auto items = Resources::LoadText("BlueprintData/Items");
    ASSERT_NE(items, nullptr);
    // The asset is named after the last path segment, without folder or extension.
    EXPECT_EQ(items->Name(), "Items");
    EXPECT_EQ(items->Text(), "Id,Name\n1,Coin\n");
    EXPECT_EQ(Resources::LoadText("BlueprintData/Missing"), nullptr);

    // A prefab resource is built once and cloned by its users.
    int builds = 0;
    // The counter is captured by reference and shows that loading the same key twice runs the
    // builder once.
    Resources::AddPrefab("EventSystem", [&builds](GameObject&) { ++builds; });
    GameObject* eventSystem = Resources::LoadPrefab("EventSystem");
    ASSERT_NE(eventSystem, nullptr);
    EXPECT_TRUE(eventSystem->IsTemplate());
    EXPECT_EQ(eventSystem->Name(), "EventSystem");
    // The same pointer comes back: LoadPrefab hands out the shared template and does not clone it.
    EXPECT_EQ(Resources::LoadPrefab("EventSystem"), eventSystem);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Resources::LoadPrefab("Canvas"), nullptr);

    // A data asset of the catalog decodes through the same table.
    Write("Configs/Blueprints.json", R"({"isResourceMode": false})");
    // The key doubles as the file name, so "Blueprints" reads Configs/Blueprints.json, directly
    // under the assets folder and not under Resources.
    AssetCatalog::AddJsonAsset<BlueprintConfig>("Blueprints", "Configs");
    auto handle = AssetSystem::LoadAssetAsync<BlueprintConfig>("Blueprints");
    ASSERT_NE(handle.WaitForCompletion(), nullptr);
    EXPECT_FALSE(handle.Result()->isResourceMode);
}

TEST_F(ConfigResources, ARecordWithAFieldListReadsThroughTheJsonMapping) {
    // No reader function is given; the mapping comes from the TAPPEL_FIELDS list in AdsConfig.
    RecordTypes::RegisterFields<AdsConfig>("AdsConfig");
    // The file has one known key and one unknown, and leaves out placement. The unknown key is
    // ignored, interval goes from 10 to 30 and placement stays "none".
    Write("Resources/GameConfigs/Ads.json", R"({"interval": 30, "unknown": 1})");
    auto config = Resources::Load<AdsConfig>("GameConfigs/Ads");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->interval, 30);
    EXPECT_EQ(config->placement, "none");
}

}  // namespace
}  // namespace ResourcesTest
