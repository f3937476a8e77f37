/*
 * Checks the facts a game reads about its device and its network, and how tests replace them. Both
 * Device and Net::Reachability are process-wide access points that take a substitute and go back
 * to the system's answer on ResetForTests. What depends on the machine is checked only loosely,
 * while substitutes and locale texts are compared exactly.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Net/Reachability.hpp"
#include "engine/Sdk/DeviceFacts.hpp"

namespace DeviceAndReachabilityTest {
namespace {

using namespace Engine;
using namespace Engine::Sdk;

TEST(DeviceFacts, LanguageComesFromTheLocaleText) {
    // Letter case, the separator, the encoding after the dot and the modifier after @ make no
    // difference: "DE_de.utf8@euro" is German. Chinese also depends on what follows the language:
    // CN or Hans gives simplified, TW or HK traditional, and a bare "zh" stays general. Empty,
    // "C", "POSIX" and unlisted languages give Unknown.
    const struct {
        const char* Locale;
        SystemLanguage Expected;
    } cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"fr_FR", SystemLanguage::French},
        {"pt-BR", SystemLanguage::Portuguese},
        {"DE_de.utf8@euro", SystemLanguage::German},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"tlh_XX", SystemLanguage::Unknown},
    };
    // The locale is printed on failure, as the loop would otherwise not tell which row broke.
    for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.Locale), c.Expected) << c.Locale;
    EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    EXPECT_EQ(InstallModeName(InstallMode::DeveloperBuild), "DeveloperBuild");
}

TEST(DeviceFacts, SystemFactsAreSaneAndTestsReplaceThem) {
    // Kept as a copy, to be compared with the facts after the reset.
    const DeviceFacts system = Device::Facts();
    EXPECT_GE(system.ProcessorCount, 1);
    EXPECT_GT(system.SystemMemoryMB, 0);
    EXPECT_FALSE(system.DeviceModel.empty());
    EXPECT_EQ(system.Mode, InstallMode::Unknown);

    DeviceFacts phone;
    phone.ProcessorCount = 2;
    phone.SystemMemoryMB = 2048;
    phone.GraphicsMemoryMB = 256;
    phone.Language = SystemLanguage::French;
    phone.DeviceModel = "Pixel";
    phone.Mode = InstallMode::Store;
    phone.Platform = RuntimePlatform::Android;
    Device::SetFacts(phone);
    // The whole struct is compared, so fields not set above must come back with their defaults.
    EXPECT_EQ(Device::Facts(), phone);
    Device::ResetForTests();
    // The system facts must read the same both times, so a value that drifts between two reads
    // would fail here.
    EXPECT_EQ(Device::Facts(), system);
}

TEST(Reachability, FakeIsSettableAndReadableFromAWorker) {
    auto fake = std::make_shared<Net::FakeReachability>(Net::NetworkReachability::NotReachable);
    Net::Reachability::Set(fake);
    EXPECT_EQ(Net::Reachability::Current(), Net::NetworkReachability::NotReachable);
    // The fake is shared with the access point, so a change made through this pointer shows in the
    // next Current() without another Set.
    fake->Set(Net::NetworkReachability::ReachableViaCarrierDataNetwork);

    // Starts with a value other than the expected one, so the check passes only if the worker
    // really stored its answer.
    Net::NetworkReachability seen = Net::NetworkReachability::NotReachable;
    std::thread worker([&seen] { seen = Net::Reachability::Current(); });
    // Joining orders the worker's write before the read below, so a plain variable is enough.
    worker.join();
    EXPECT_EQ(seen, Net::NetworkReachability::ReachableViaCarrierDataNetwork);

    Net::Reachability::ResetForTests();
    // The system answer reads the interfaces; whatever it is, it has a name.
    EXPECT_FALSE(Net::NetworkReachabilityName(Net::Reachability::Current()).empty());
}

}  // namespace
}  // namespace DeviceAndReachabilityTest
