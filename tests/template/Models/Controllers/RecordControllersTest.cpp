// The small record controllers: settings toggles, ad counters, the first-open
// flag and owned packs, each changing only its shared record; and their
// registration under the names the records store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Models/SoundSetting.hpp"
#include "engine/Text/Json.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Models/Controllers/SkerrinCommonController.hpp"
#include "template/Models/Controllers/SkerrinHandleRewardController.hpp"
#include "template/Models/Controllers/SkerrinIAPOwnerPackControllerData.hpp"
#include "template/Models/Controllers/SkerrinSettingDataController.hpp"
#include "template/Models/SkerrinControllerNames.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace RecordControllersTest {
namespace {

using namespace Velmora::Skerrin::Skerrin::Models;
using namespace Velmora::Skerrin::Skerrin::Models::Controllers;
using Tarnwell::Scripts::Models::SoundSetting;

// The controller is declared last because members are initialised in order and it takes the two
// pointers above it. Tests keep the same pointers, so they can check the records directly as well
// as through the controller.
struct SettingsFixture {
    std::shared_ptr<SkerrinUserSettingData> record = std::make_shared<SkerrinUserSettingData>();
    std::shared_ptr<SoundSetting> sound = std::make_shared<SoundSetting>();
    SkerrinSettingDataController controller{record, sound};
};

TEST(SkerrinSettingDataController, TogglesFlipTheSharedRecordsAndTheVolumesAnnounceTheirChange) {
    SettingsFixture f;
    std::vector<float> soundSeen, musicSeen;
    auto soundSub = f.sound->SoundValue->Subscribe([&](float v) { soundSeen.push_back(v); });
    auto musicSub = f.sound->MusicValue->Subscribe([&](float v) { musicSeen.push_back(v); });
    // Clearing drops whatever was delivered on subscribing, so the lists hold only the values that
    // the toggles cause.
    soundSeen.clear();
    musicSeen.clear();

    EXPECT_TRUE(f.controller.IsSoundOn());
    EXPECT_TRUE(f.controller.IsMusicOn());
    EXPECT_TRUE(f.controller.IsVibrationOn());
    EXPECT_TRUE(f.controller.IsFlashLightOn());

    f.controller.SetSoundOnOff();
    f.controller.SetMusicOnOff();
    f.controller.SetVibrationOnOff();
    f.controller.SetFlashLightOnOff();
    EXPECT_FALSE(f.controller.IsSoundOn());
    EXPECT_FALSE(f.controller.IsMusicOn());
    EXPECT_FALSE(f.controller.IsVibrationOn());
    EXPECT_FALSE(f.controller.IsFlashLightOn());
    // Vibration and flash light are plain flags in the user record, while sound and music are
    // judged from the volumes in SoundSetting.
    EXPECT_FALSE(f.record->IsVibrationEnable);
    EXPECT_FALSE(f.record->IsFlashLightEnable);
    EXPECT_EQ(f.sound->SoundValue->Value(), 0.0f);

    f.controller.SetSoundOnOff();
    f.controller.SetMusicOnOff();
    f.controller.SetVibrationOnOff();
    EXPECT_TRUE(f.controller.IsSoundOn());
    EXPECT_TRUE(f.controller.IsVibrationOn());
    // A volume starts at 1, so two toggles announce 0 and then 1, each exactly once.
    EXPECT_EQ(soundSeen, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(musicSeen, (std::vector<float>{0.0f, 1.0f}));
}

TEST(SkerrinSettingDataController, AVolumeSetElsewhereCountsAsOnAndTheNextToggleSilencesIt) {
    struct Case {
        float start;
        bool on;
        float afterToggle;
    };
    // On means a volume above zero, and a toggle writes either 0 or 1. So 0.4 counts as on and
    // goes to 0, while -0.5 counts as off and goes to 1. The earlier level is not remembered:
    // toggling 0.4 twice would end at 1.
    for (const Case c : {Case{0.4f, true, 0.0f}, Case{0.0f, false, 1.0f}, Case{1.0f, true, 0.0f},
                         Case{-0.5f, false, 1.0f}}) {
        // Each case gets fresh records, so a toggle from one start value cannot affect the next.
        SettingsFixture f;
        f.sound->MusicValue->SetValue(c.start);
        f.sound->SoundValue->SetValue(c.start);
        EXPECT_EQ(f.controller.IsMusicOn(), c.on) << c.start;
        EXPECT_EQ(f.controller.IsSoundOn(), c.on) << c.start;
        f.controller.SetMusicOnOff();
        f.controller.SetSoundOnOff();
        EXPECT_EQ(f.sound->MusicValue->Value(), c.afterToggle) << c.start;
        EXPECT_EQ(f.sound->SoundValue->Value(), c.afterToggle) << c.start;
    }
}

TEST(SkerrinSettingDataController, AVolumeStoredAsNullTogglesFromFullVolumeInsteadOfCrashing) {
    // The null has to come through the JSON reader, because a newly made SoundSetting already
    // holds both volume objects.
    auto sound = std::static_pointer_cast<SoundSetting>(Engine::Json::DeserializeObject(
        R"({"MusicValue":null,"SoundValue":0.5})", Engine::Reflection::TypeIdOf<SoundSetting>(),
        TemplateTests::Registry()));
    ASSERT_NE(sound, nullptr);
    // This checks the premise: if the reader filled in a default volume here, the rest would pass
    // without testing the null case.
    ASSERT_EQ(sound->MusicValue, nullptr);
    SkerrinSettingDataController controller(std::make_shared<SkerrinUserSettingData>(), sound);
    // A missing volume counts as full, so the first toggle has to create the volume object and
    // leave it at 0, not at 1.
    EXPECT_TRUE(controller.IsMusicOn());
    controller.SetMusicOnOff();
    // ASSERT stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(sound->MusicValue, nullptr);
    EXPECT_EQ(sound->MusicValue->Value(), 0.0f);
    EXPECT_FALSE(controller.IsMusicOn());
}

TEST(SkerrinAdsController, EachShowCountsOnceAndAFullCounterWrapsWithoutOverflow) {
    auto record = std::make_shared<SkerrinAdsData>();
    SkerrinAdsController controller(record);
    controller.UpdateWatchedInterstitialAds();
    controller.UpdateWatchedInterstitialAds();
    controller.UpdateWatchedRewardedAds();
    EXPECT_EQ(record->WatchedInterstitialAds, 2);
    EXPECT_EQ(record->WatchedRewardedAds, 1);

    // One more show takes 2147483647 to -2147483648. Signed overflow is undefined behaviour in
    // C++, so a plain ++ on the int32 counter would not guarantee this result.
    record->WatchedRewardedAds = std::numeric_limits<std::int32_t>::max();
    controller.UpdateWatchedRewardedAds();
    EXPECT_EQ(record->WatchedRewardedAds, std::numeric_limits<std::int32_t>::min());
}

TEST(SkerrinCommonController, TheFirstOpenFlagClearsOnce) {
    auto record = std::make_shared<SkerrinCommonData>();
    SkerrinCommonController controller(record);
    EXPECT_TRUE(controller.IsFirstTimeOpenGame());
    controller.ChangeGameIsAlreadyOpened();
    // The second call shows that the flag is set to false, not flipped; a flip would make the game
    // look unopened again.
    controller.ChangeGameIsAlreadyOpened();
    EXPECT_FALSE(controller.IsFirstTimeOpenGame());
    EXPECT_FALSE(record->IsFirstTimeOpenGame);
}

TEST(SkerrinIAPOwnerPackControllerData, APackIsRecordedOnceAndSurvivesTheStoredText) {
    auto record = std::make_shared<SkerrinIAPOwnerPackData>();
    SkerrinIAPOwnerPackControllerData controller(record);
    EXPECT_FALSE(controller.IsOwnerPack("starter"));
    controller.AddPack("starter");
    controller.AddPack("no_ads");
    // Adding an owned pack again leaves the list as it was: no second entry, and "starter" keeps
    // its place ahead of "no_ads".
    controller.AddPack("starter");
    EXPECT_EQ(record->OwnedPacks, (std::vector<std::string>{"starter", "no_ads"}));
    EXPECT_TRUE(controller.IsOwnerPack("starter"));
    // Pack ids are compared with case, so "Starter" is a different pack from "starter".
    EXPECT_FALSE(controller.IsOwnerPack("Starter"));

    const std::string stored = Engine::Json::SerializeObject(
        record.get(), Engine::Reflection::TypeIdOf<SkerrinIAPOwnerPackData>(), TemplateTests::Registry());
    auto readBack = std::static_pointer_cast<SkerrinIAPOwnerPackData>(Engine::Json::DeserializeObject(
        stored, Engine::Reflection::TypeIdOf<SkerrinIAPOwnerPackData>(), TemplateTests::Registry()));
    SkerrinIAPOwnerPackControllerData again(readBack);
    // A new controller over the record read back still refuses the duplicate, so the check rests
    // on the stored list and not on anything the first controller remembers.
    again.AddPack("no_ads");
    EXPECT_EQ(readBack->OwnedPacks, (std::vector<std::string>{"starter", "no_ads"}));
}

TEST(RecordControllers, AreFoundAsControllersUnderTheNamesTheirRecordsStore) {
    std::vector<std::string> found;
    // Each entry is built as the full type name, a comma and a space, then the module. Renaming a
    // controller or moving it to another module changes this text, and it would no longer match
    // the name its record stores.
    for (const auto* info : TemplateTests::Registry().DerivedTypes<ISkerrinControllerData>())
        found.push_back(info->FullName + ", " + info->Module);
    // Each listed name must be among the registered controllers; further registered controllers do
    // not fail the test. A new controller name has to be added to this list to be covered.
    for (const std::string name : {ControllerNames::Inventory, ControllerNames::Level, ControllerNames::Setting, ControllerNames::IAPOwnerPack,
                                   ControllerNames::Reward, ControllerNames::Ads, ControllerNames::Common})
        EXPECT_NE(std::find(found.begin(), found.end(), name), found.end()) << name;
}

}  // namespace
}  // namespace RecordControllersTest
