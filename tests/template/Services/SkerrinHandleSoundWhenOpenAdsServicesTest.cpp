// Audio pauses while a full-screen ad is on screen and resumes when it ends:
// the twelve signals and their effect, the signals that change nothing, and
// the game's skip through the placeholder ads leaving the music playing.
#include "template/Services/SkerrinHandleSoundWhenOpenAdsServices.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreAssets.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Audio/AudioClip.hpp"
#include "engine/Audio/AudioDevice.hpp"
#include "engine/Audio/RecordingAudioBackend.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "template/Models/SkerrinAdsData.hpp"
#include "template/Signals/LevelSignals.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "tests/services/ServicesTestSupport.hpp"
#include "tests/template/AdsTestSupport.hpp"

namespace SkerrinHandleSoundWhenOpenAdsServicesTest {
namespace {

using namespace Core::AdsServices::Signals;
using Velmora::Skerrin::Skerrin::Services::SkerrinHandleSoundWhenOpenAdsServices;
using Velmora::Skerrin::Skerrin::Signals::LevelStartedSignal;
using Strings = std::vector<std::string>;

// The audio service's pause and resume calls, in order.
class CallCountingAudio : public Tarnwell::Scripts::Utilities::IAudioService {
public:
    void PlaySound(std::string_view, bool) override {}
    void StopAllSound() override {}
    void StopAll() override {}
    void PlayPlayList(std::string_view, bool) override {}
    void StopPlayList() override {}
    void StopAllPlayList() override {}
    // Only pause and resume are recorded. The other calls do nothing, so a list in Calls shows
    // exactly what the service did to all audio.
    void PauseEverything() override { Calls.push_back("pause"); }
    void ResumeEverything() override { Calls.push_back("resume"); }
    Strings Calls;
};

// The ads bus with the level signal added: starting a level is the one non-ad moment the service
// listens to.
std::shared_ptr<Engine::DI::SignalBus> MakeBus() {
    auto bus = TemplateTests::MakeAdsBus();
    bus->DeclareSignal<LevelStartedSignal>();
    return bus;
}

TEST(SkerrinHandleSoundWhenOpenAdsServicesTest, TheTwelveSignalsPauseOrResumeAllAudio) {
    auto bus = MakeBus();
    CallCountingAudio audio;
    SkerrinHandleSoundWhenOpenAdsServices service(bus, audio);
    struct Row {
        const char* signal;
        std::function<void()> fire;
        const char* effect;
    };
    // Nothing lets the compiler deduce TSignal, so the rows name it through operator(). Each call
    // returns a function that fires that signal later; it holds bus by reference, so bus must
    // outlive the rows.
    auto ad = [&bus]<class TSignal>() { return [&bus] { bus->Fire(TSignal("SkipLevel")); }; };
    const std::vector<Row> rows{
        {"AppOpenFullScreenContentClosed", ad.operator()<AppOpenFullScreenContentClosedSignal>(), "resume"},
        {"AppOpenFullScreenContentOpened", ad.operator()<AppOpenFullScreenContentOpenedSignal>(), "pause"},
        {"RewardedAdDisplayed", ad.operator()<RewardedAdDisplayedSignal>(), "pause"},
        {"RewardedAdCompleted", ad.operator()<RewardedAdCompletedSignal>(), "resume"},
        {"RewardedSkipped", ad.operator()<RewardedSkippedSignal>(), "resume"},
        // Like every other completion.
        {"RewardedInterstitialAdCompleted", ad.operator()<RewardedInterstitialAdCompletedSignal>(), "resume"},
        {"RewardInterstitialAdSkipped", ad.operator()<RewardInterstitialAdSkippedSignal>(), "resume"},
        {"InterstitialAdDisplayed", ad.operator()<InterstitialAdDisplayedSignal>(), "pause"},
        {"InterstitialAdClosed", ad.operator()<InterstitialAdClosedSignal>(), "resume"},
        {"LevelStarted", [&bus] { bus->Fire(LevelStartedSignal(3)); }, "resume"},
        {"RewardedAdCalled", ad.operator()<RewardedAdCalledSignal>(), "pause"},
        {"InterstitialAdCalled", ad.operator()<InterstitialAdCalledSignal>(), "pause"},
    };
    for (const Row& row : rows) {
        // Cleared for each row, so a row passes only with exactly one call of its own, whatever
        // the rows before it paused or resumed.
        audio.Calls.clear();
        row.fire();
        EXPECT_EQ(audio.Calls, Strings{row.effect}) << row.signal;
    }
}

TEST(SkerrinHandleSoundWhenOpenAdsServicesTest, NoCountIsKeptAndOtherAdSignalsChangeNothing) {
    auto bus = MakeBus();
    CallCountingAudio audio;
    {
        // The inner scope ends the service's life before the last signal is fired, while the bus
        // and the recorder live on.
        SkerrinHandleSoundWhenOpenAdsServices service(bus, audio);
        bus->Fire(InterstitialAdClosedSignal("a"));  // nothing paused: resumes anyway
        bus->Fire(RewardedAdCalledSignal("a"));
        bus->Fire(RewardedAdDisplayedSignal("a"));
        bus->Fire(RewardedAdCompletedSignal("a"));
        // Two pauses are followed by a single resume, and the first resume had no pause before it.
        // Each signal maps to one call; nothing is balanced or nested.
        EXPECT_EQ(audio.Calls, (Strings{"resume", "pause", "pause", "resume"}));

        // From here on the list must stay empty to the end of the test, also after the service is
        // gone.
        audio.Calls.clear();
        bus->Fire(BannerAdPresentedSignal("a"));
        bus->Fire(RewardedAdLoadFailedSignal("a", "no fill"));
        bus->Fire(InterstitialAdEligibleSignal("a"));
        bus->Fire(AppOpenCalledSignal("a"));
        bus->Fire(MRecAdDisplayedSignal("a"));
        EXPECT_TRUE(audio.Calls.empty());
    }
    // Its subscriptions end with it.
    bus->Fire(RewardedAdCalledSignal("a"));
    EXPECT_TRUE(audio.Calls.empty());
}

TEST(SkerrinHandleSoundWhenOpenAdsServicesTest, MusicPlaysAgainAfterTheGamesSkipThroughThePlaceholderAds) {
    using namespace Engine;
    TestSupport::ServicesWorld world;
    // The sound manager is one shared instance, so voices left by another test would spoil the
    // count of 1 below.
    Audio::SoundManager::Instance().ResetForTests();
    Audio::RecordingAudioBackend& recording = Audio::AudioDevice::Instance().UseSilent();
    Tarnwell::Scripts::RegisterCoreAssets();
    // 44100 * 3 samples at 44100 per second, on one channel, make a clip of three seconds.
    Assets::AssetCatalog::Add<Audio::AudioClip>("Bgm_Home",
                                                [] { return Audio::AudioClip::Create("Bgm_Home", 44100 * 3, 1, 44100); });
    auto bus = MakeBus();
    // Declared before the audio service receives the bus and is initialised with it.
    bus->DeclareSignal<Tarnwell::Scripts::Utilities::UserDataLoadedSignal>();
    auto container = DI::DiContainer::Create();
    Tarnwell::Scripts::Models::SoundSetting setting;
    Tarnwell::Scripts::Utilities::LogService log;
    Tarnwell::Scripts::AssetLibrary::GameAssets gameAssets;
    Tarnwell::Scripts::Utilities::ObjectPoolManager pools{gameAssets, *container};
    Tarnwell::Scripts::Utilities::AudioService audio(*bus, setting, gameAssets, pools, log);
    audio.Initialize();
    // The real audio service takes the recorder's place here, so the effect is read from the
    // voices of the silent backend.
    SkerrinHandleSoundWhenOpenAdsServices service(bus, audio);

    Core::AdsServices::AdServicesConfig config;
    // The placeholder must fire on the same bus the sound service listens to; on another one the
    // music would never pause.
    Core::AdsServices::DummyAdServiceIml ads{log, bus.get()};
    Core::AdsServices::DummyIBackFillService backFill;
    Core::AdsServices::DummyAOAAdServiceIml aoa{log};
    Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinAdsController adsController{
        std::make_shared<Velmora::Skerrin::Skerrin::Models::SkerrinAdsData>()};
    Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapper wrapper(log, config, bus, ads, {},
                                                                                  adsController, aoa, backFill);
    wrapper.Initialize();

    audio.PlayPlayList("Bgm_Home");
    world.Engine().Step(3);
    // An ASSERT, because the callback and the checks below call front(), which needs at least one
    // voice.
    ASSERT_EQ(recording.Voices().size(), 1u);
    bool pausedDuringAd = false;
    // The callback runs between the called signal, which pauses, and the completed signal, which
    // resumes, so it reads the voice while it is paused. The flag starts as false, so the test
    // also fails if the callback never runs.
    wrapper.ShowRewardedAd("SkipLevel", [&] { pausedDuringAd = recording.Voices().front().Paused; });
    world.Engine().Step(2);
    EXPECT_TRUE(pausedDuringAd);
    // Still one voice: the music goes on in the voice it had, and no second one is started beside
    // it.
    ASSERT_EQ(recording.Voices().size(), 1u);
    EXPECT_FALSE(recording.Voices().front().Paused);
    // Leaves the shared instance empty for later tests. A failed ASSERT returns before this line,
    // which is one more reason for the reset at the top.
    Audio::SoundManager::Instance().ResetForTests();
}

}  // namespace
}  // namespace SkerrinHandleSoundWhenOpenAdsServicesTest
