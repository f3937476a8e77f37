// The outside-services configuration: placements, the stored dictionaries of
// ad ids, the configuration asset and the app-open ids per platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets/Resources.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Text/Json.hpp"
#include "services/ServiceImplementation/Configs/AdmobAOAConfig.hpp"
#include "services/ServiceImplementation/Configs/ThirdPartiesConfig.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace OutsideServicesConfigTest {
namespace {

using namespace ServiceImplementation::Configs;
using Ads::AdId;
using Ads::AdLocation;
using Ads::AdPlacement;
using Common::Dictionary_AdPlacement_AdId;

// Checks the outside-services configuration from its smallest value upwards: placements compared
// by name, the dictionary from a placement to its iOS and Android ad ids, the asset holding such
// dictionaries for the ad networks, and the id lists chosen by platform. A dictionary is stored as
// two parallel arrays that are joined on reading, and the asset tests depend on this when they
// look up a custom id. Placements and locations are also recorded in process-wide tables, and the
// entries added here are not removed afterwards.
TEST(AdPlacement, PlacementsAreKnownByNameAndTheUnnamedOneIsTheDefault) {
    EXPECT_EQ(AdPlacement::HomeScreen().ToString(), "Home_Screen");
    EXPECT_EQ(AdPlacement::Default().Name(), "");
    EXPECT_EQ(AdPlacement(), AdPlacement::Default());
    // Equal placements must have equal hashes, or a lookup in a hashed container could miss an
    // entry that is there.
    EXPECT_EQ(std::hash<AdPlacement>{}(AdPlacement()), std::hash<AdPlacement>{}(AdPlacement::Default()));
    EXPECT_FALSE(AdPlacement("home_screen", true) == AdPlacement::HomeScreen());  // letter case counts

    Dictionary_AdPlacement_AdId ids;
    ids.Add(AdPlacement::HomeScreen(), AdId("ios-home", "android-home"));
    ids.Add(AdPlacement::Default(), AdId("ios-default", "android-default"));
    // The key read from text is a new object, so the lookup can succeed only through equality by
    // name.
    const auto fromAsset = Engine::Json::Deserialize<AdPlacement>(R"({"mName":"Home_Screen"})");
    ASSERT_NE(ids.Find(fromAsset), nullptr);
    EXPECT_EQ(ids.At(fromAsset).mAndroidId, "android-home");
    EXPECT_EQ(ids.At(Engine::Json::Deserialize<AdPlacement>(R"({"mName":""})")).mIosId, "ios-default");
    // A stored placement without the name field reads as the default one, just like one whose name
    // is empty.
    EXPECT_EQ(ids.At(Engine::Json::Deserialize<AdPlacement>("{}")).mIosId, "ios-default");
}

TEST(AdPlacement, ThePredefinedOnesAreRecordedAndANewOneReplacesItsName) {
    const auto& placements = AdPlacement::sCustomPlacements();
    // The table is shared by the whole process, so this count also depends on nothing having
    // recorded a further placement earlier.
    EXPECT_EQ(placements.Count(), 16u);  // every predefined one but Default
    EXPECT_FALSE(placements.ContainsKey(""));
    EXPECT_EQ(placements.At("Level_Complete"), AdPlacement::LevelComplete());

    // Passing false records the placement. Startup is already known, so its entry is replaced and
    // the count stays at 16.
    const AdPlacement startup("Startup", false);
    EXPECT_EQ(placements.Count(), 16u);
    EXPECT_EQ(placements.Keys()[0], "Startup");  // replaced in place
    const AdPlacement bonus("Bonus_Wheel", false);
    EXPECT_EQ(placements.Keys().back(), "Bonus_Wheel");
    // Passing true keeps a placement out of the table, although the object itself is built as
    // usual.
    AdPlacement("Quiet", true);
    EXPECT_FALSE(placements.ContainsKey("Quiet"));

    const auto& locations = AdLocation::Locations();
    EXPECT_EQ(locations.Count(), 17u);
    EXPECT_EQ(locations.At("Home Screen").ToString(), "Home Screen");
    EXPECT_EQ(AdLocation::LeaderBoard().ToString(), "Leaderboard");
    // For locations the flag works the other way round: false leaves the table at 17 entries, and
    // true adds the new one.
    AdLocation("Side Panel", false);
    EXPECT_EQ(locations.Count(), 17u);
    AdLocation("Side Panel", true);
    EXPECT_TRUE(locations.ContainsKey("Side Panel"));
}

TEST(Dictionary_AdPlacement_AdId, AWrittenDictionaryReadsBackWithItsEntriesInOrder) {
    Dictionary_AdPlacement_AdId ids;
    ids.Add(AdPlacement::LevelComplete(), AdId("i1", "a1"));
    ids.Add(AdPlacement::Default(), AdId("i0", "a0"));
    const std::string text = Engine::Json::Serialize(ids);
    // Entry n of the keys array belongs to entry n of the values array, and both follow the order
    // in which the entries were added.
    EXPECT_EQ(text, R"({"keys":[{"mName":"Level_Complete"},{"mName":""}],)"
                    R"("values":[{"mIosId":"i1","mAndroidId":"a1"},{"mIosId":"i0","mAndroidId":"a0"}]})");

    const auto back = Engine::Json::Deserialize<Dictionary_AdPlacement_AdId>(text);
    EXPECT_EQ(back.Keys(), (std::vector<AdPlacement>{AdPlacement::LevelComplete(), AdPlacement::Default()}));
    EXPECT_EQ(back.At(AdPlacement::Default()), AdId("i0", "a0"));
    EXPECT_FALSE(back.keys.has_value());  // the arrays are dropped once read
    EXPECT_FALSE(back.values.has_value());

    // A repeated key takes its later value.
    const auto repeated = Engine::Json::Deserialize<Dictionary_AdPlacement_AdId>(
        R"({"keys":[{"mName":"Pause"},{"mName":"Pause"}],"values":[{"mIosId":"first"},{"mIosId":"second"}]})");
    // Two pairs were read but one entry remains, so repeated keys raise neither the count nor an
    // error.
    EXPECT_EQ(repeated.Count(), 1u);
    EXPECT_EQ(repeated.At(AdPlacement::Pause()).mIosId, "second");
}

TEST(Dictionary_AdPlacement_AdId, ArraysThatDoNotMatchAreReportedAndLeaveTheDictionaryAsItWas) {
    Engine::Testing::HeadlessEngine engine;
    // The first text has two keys for one value, and the second has no values array at all.
    // Neither is read in part: even the Pause pair, which has a value, is left out.
    for (const char* text : {R"({"keys":[{"mName":"Pause"},{"mName":"Quit"}],"values":[{"mIosId":"x"}]})",
                             R"({"keys":[{"mName":"Pause"}]})"}) {
        // Clearing the console for each text lets the check below expect exactly one error per
        // text.
        engine.Console().Clear();
        const auto ids = Engine::Json::Deserialize<Dictionary_AdPlacement_AdId>(text);
        EXPECT_EQ(ids.Count(), 0u) << text;
        // A failed read keeps the arrays, whereas a successful one drops them.
        EXPECT_TRUE(ids.keys.has_value()) << text;
        EXPECT_EQ(engine.Console().Messages(Engine::ConsoleLevel::Error).size(), 1u) << text;
    }
    engine.Console().Clear();
    EXPECT_EQ(Engine::Json::Deserialize<Dictionary_AdPlacement_AdId>("{}").Count(), 0u);
    EXPECT_TRUE(engine.Console().Records().empty());  // no arrays at all is simply empty
}

class ThirdPartiesConfigTest : public ::testing::Test {
protected:
    // A test may redirect the assets folder, and a loaded configuration is shared between calls.
    // Both are reset so that a later test does not receive the asset of an earlier one.
    void TearDown() override {
        Engine::Storage::Paths::ResetForTests();
        Engine::Assets::Resources::ResetForTests();
    }

    Engine::Testing::HeadlessEngine engine;
};

TEST_F(ThirdPartiesConfigTest, ThePackagedAssetLoadsWithNoNetworkEnabled) {
    auto config = ThirdPartiesConfig::LoadFromResources();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, ThirdPartiesConfig::LoadFromResources());  // one shared record
    const Ads::AdSettings& ads = config->AdSettings();
    EXPECT_FALSE(ads.enableAdMob || ads.enableAppLovin || ads.enableIronSource);
    // An empty dictionary and a null one mean different things: AdMob supports custom ids but has
    // none here, while IronSource keeps no such dictionary, so callers must check for null.
    EXPECT_EQ(ads.mAdMob.CustomInterstitialAdIds()->Count(), 0u);
    EXPECT_EQ(ads.mIronSource.CustomRewardedAdIds(), nullptr);
    EXPECT_TRUE(engine.Console().Messages(Engine::ConsoleLevel::Error).empty());
}

TEST_F(ThirdPartiesConfigTest, CustomIdsOfTheAssetAreFoundByPlacement) {
    TestSupport::TempFolder folder;
    // The folder has to be redirected before the first load, since later loads return the record
    // already read.
    Engine::Storage::Paths::SetAssetsFolder(folder.Path());
    const auto path = folder / "Resources/GameConfigs/ThirdPartiesConfig.json";
    // The asset sits several folders deep in an empty temporary folder, so its parents are created
    // before the file is written.
    Engine::Storage::Files::CreateDirectories(path.parent_path());
    Engine::Storage::Files::WriteAllText(path, R"({"mAdvertisingSettings": {
        "enableAppLovin": true,
        "mAppLovin": {"mSDKKey": "key-from-the-asset",
            "mCustomRewardedAdIds": {"keys": [{"mName": "Game_Screen"}, {"mName": "Home_Screen"}],
                                     "values": [{"mAndroidId": "rw-game"}, {"mAndroidId": "rw-home"}]}}}})");

    auto config = ThirdPartiesConfig::LoadFromResources();
    ASSERT_NE(config, nullptr);
    const Ads::AppLovinSettings& appLovin = config->AdSettings().mAppLovin;
    EXPECT_TRUE(config->AdSettings().enableAppLovin);
    EXPECT_EQ(appLovin.mSDKKey, "key-from-the-asset");
    // Reading through the base type shows that code which does not know the network still reaches
    // the AppLovin dictionaries.
    const Ads::AdNetworkSettings& settings = appLovin;
    ASSERT_NE(settings.CustomRewardedAdIds(), nullptr);
    // Home_Screen is the second key, so it takes the second value, rw-home.
    EXPECT_EQ(settings.CustomRewardedAdIds()->At(AdPlacement::HomeScreen()).mAndroidId, "rw-home");
    EXPECT_EQ(settings.CustomRewardedAdIds()->Keys()[0], AdPlacement::GameScreen());
    // The asset leaves out the interstitial dictionary, which then reads as empty and not as null.
    EXPECT_EQ(settings.CustomInterstitialAdIds()->Count(), 0u);
}

TEST(AdmobAOAConfig, AndroidAndTheEditorsTakeTheAndroidListsEveryOtherPlatformTheIOSOnes) {
    AdmobAOAConfig config;
    EXPECT_EQ(config.AdMObAOAOpenAppThreshold(), 5);
    // Each list holds a different id, so the returned value shows which list was chosen.
    config.listAoaAppId = {"aoa-android"};
    config.listAoaIOSAppId = {"aoa-ios"};
    config.listMRecAndroidId = {"mrec-android"};
    config.listMRecIOSId = {"mrec-ios"};
    config.listNativeAndroidId = {"native-android"};
    config.listNativeIOSId = {"native-ios"};
    using Engine::Sdk::RuntimePlatform;
    // Pairs a platform with whether the Android lists are expected for it. LinuxPlayer is the
    // telling case: it is neither an editor nor an iPhone, and still takes the iOS lists.
    struct Case {
        RuntimePlatform platform;
        bool android;
    };
    for (const Case c :
         {Case{RuntimePlatform::Android, true}, Case{RuntimePlatform::OSXEditor, true},
          Case{RuntimePlatform::WindowsEditor, true}, Case{RuntimePlatform::LinuxEditor, true},
          Case{RuntimePlatform::IPhonePlayer, false}, Case{RuntimePlatform::LinuxPlayer, false}}) {
        Engine::Sdk::DeviceFacts facts;
        facts.Platform = c.platform;
        // The facts are replaced while the same config object stays in use, so its lists must be
        // chosen at each call and not once at construction.
        Engine::Sdk::Device::SetFacts(facts);
        const std::string name(Engine::Sdk::RuntimePlatformName(c.platform));
        // The pointer to member picks the expected list, so the whole list is compared here and
        // not just its first id.
        EXPECT_EQ(config.ListMRecId(),
                  config.*(c.android ? &AdmobAOAConfig::listMRecAndroidId : &AdmobAOAConfig::listMRecIOSId))
            << name;
        EXPECT_EQ(config.ListAoaAppId().front(), c.android ? "aoa-android" : "aoa-ios") << name;
        EXPECT_EQ(config.ListNativeId().front(), c.android ? "native-android" : "native-ios") << name;
    }
    // The device facts are process-wide; without this reset later tests would run as LinuxPlayer,
    // the last case of the loop.
    Engine::Sdk::Device::ResetForTests();
}

}  // namespace
}  // namespace OutsideServicesConfigTest
