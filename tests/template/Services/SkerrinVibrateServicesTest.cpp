// Vibration requests reach the device plugin only while the player's
// vibration setting is on; cancel and the has-vibrator test always do.
#include "template/Services/SkerrinVibrateServices.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Scripts/Models/SoundSetting.hpp"
#include "engine/Sdk/Vibration.hpp"
#include "template/Models/SkerrinUserSettingData.hpp"

namespace SkerrinVibrateServicesTest {
namespace {

using Engine::Sdk::VibrationCall;
using Engine::Sdk::VibrationCallKind;
using Velmora::Skerrin::Skerrin::Models::SkerrinUserSettingData;
using Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinSettingDataController;
using Velmora::Skerrin::Skerrin::Services::SkerrinVibrateServices;

// Calls are compared as whole records, so the defaults have to equal what the plugin records for
// fields a request does not use: zero milliseconds, an empty pattern and a repeat of -1.
VibrationCall Call(VibrationCallKind kind, std::int64_t milliseconds = 0, std::vector<std::int64_t> pattern = {},
                   int repeat = -1) {
    VibrationCall call;
    call.Kind = kind;
    call.Milliseconds = milliseconds;
    call.Pattern = std::move(pattern);
    call.Repeat = repeat;
    return call;
}

class SkerrinVibrateServicesTest : public ::testing::Test {
protected:
    // The members are already built when the constructor body runs, so plugin is valid here. It
    // goes into a process-wide slot, which the destructor clears to keep later tests from reaching
    // this recorder.
    SkerrinVibrateServicesTest() { Engine::Sdk::Vibration::Set(plugin); }
    ~SkerrinVibrateServicesTest() override { Engine::Sdk::Vibration::ResetForTests(); }

    // The order of the requests is part of the contract: the expected lists below follow it line
    // by line. HasVibrator must answer true whatever the setting is.
    void AskForEverything(SkerrinVibrateServices& service) {
        service.VibratePop();
        service.VibratePeek();
        service.VibrateNope();
        service.VibrateAndroid(120);
        service.VibrateAndroid({0, 50, 100, 50}, 1);
        service.CancelAndroid();
        EXPECT_TRUE(service.HasVibrator());
        service.Vibrate();
    }

    std::shared_ptr<Engine::Sdk::RecordingVibrationSdk> plugin = std::make_shared<Engine::Sdk::RecordingVibrationSdk>();
    std::shared_ptr<SkerrinUserSettingData> settings = std::make_shared<SkerrinUserSettingData>();
    // Built from settings, so it has to stay declared after it.
    SkerrinSettingDataController controller{settings, std::make_shared<Tarnwell::Scripts::Models::SoundSetting>()};
};

TEST_F(SkerrinVibrateServicesTest, EveryRequestReachesThePluginWhileVibrationIsOn) {
    // AskForEverything never asks for Init, yet it heads the expected list: the service
    // initialises the plugin before its first request goes through.
    SkerrinVibrateServices service(controller);
    AskForEverything(service);
    const std::vector<VibrationCall> expected{
        Call(VibrationCallKind::Init),
        Call(VibrationCallKind::Pop),
        Call(VibrationCallKind::Peek),
        Call(VibrationCallKind::Nope),
        Call(VibrationCallKind::Milliseconds, 120),
        Call(VibrationCallKind::Pattern, 0, {0, 50, 100, 50}, 1),
        Call(VibrationCallKind::Cancel),
        Call(VibrationCallKind::HasVibrator),
        Call(VibrationCallKind::Vibrate),
    };
    EXPECT_EQ(plugin->Calls(), expected);
}

TEST_F(SkerrinVibrateServicesTest, WithVibrationOffOnlyCancelAndTheVibratorTestReachThePlugin) {
    SkerrinVibrateServices service(controller);
    // The method takes no value and flips the setting. The assertion confirms that it started on
    // and is now off; the second call further down turns it on again.
    controller.SetVibrationOnOff();
    ASSERT_FALSE(controller.IsVibrationOn());
    // Drops what was recorded up to now, so the comparison covers only the requests made while
    // vibration is off.
    plugin->Clear();
    AskForEverything(service);
    EXPECT_EQ(plugin->Calls(), (std::vector<VibrationCall>{Call(VibrationCallKind::Cancel), Call(VibrationCallKind::HasVibrator)}));

    // The setting is read at every request.
    controller.SetVibrationOnOff();
    // The service is the same object as before, so a copy of the setting taken at construction
    // would keep this request from the plugin.
    service.VibratePop();
    EXPECT_EQ(plugin->Calls().back(), Call(VibrationCallKind::Pop));
}

}  // namespace
}  // namespace SkerrinVibrateServicesTest
