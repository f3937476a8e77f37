/*
 * Sets up one test's process-wide state and puts it back afterwards. The constructor points the
 * static services (data folder, clock, analytics and attribution SDKs) at objects the world owns,
 * then fills a registry that belongs to this world alone. The destructor resets those statics.
 * Because they are shared by the whole process, two worlds must not be alive at once, and a world
 * has to outlive whatever a test builds on it.
 */
#pragma once
// What the outside-service layer's tests share: a fresh engine with the
// console captured, a class registry of every layer up to this one, a
// temporary data folder with its own key-value store, a fixed clock, and the
// recording SDKs installed.
#include <memory>

#include "core/CoreTypes.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Sdk/Analytics.hpp"
#include "engine/Sdk/Attribution.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Sdk/RemoteConfig.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Text/Clock.hpp"
#include "services/ServicesModule.hpp"
#include "tests/engine/Storage/TempFolder.hpp"

namespace TestSupport {

// folder_ is declared first, so it exists before the constructor body asks for its path and is
// destroyed after the other members.
class ServicesWorld {
public:
    ServicesWorld() {
        Engine::Async::Dispatcher::SetMainThread();
        Engine::Storage::Paths::SetDataFolder(folder_.Path());
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        clock_ = std::make_shared<Engine::FakeClock>(Engine::DateTime(2024, 5, 1, 8, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clock::Set(clock_);
        Engine::Sdk::Analytics::Set(analytics_);
        Engine::Sdk::Attribution::Set(attribution_);
        Engine::RegisterTypes(registry_);
        Tarnwell::Scripts::RegisterTypes(registry_);
        Core::RegisterTypes(registry_);
    }
    // The resets run in the destructor body, while folder, clock and SDKs still exist.
    ~ServicesWorld() {
        Engine::Sdk::Analytics::ResetForTests();
        Engine::Sdk::Attribution::ResetForTests();
        // The constructor installs no remote configuration or device facts; these two resets clear
        // what a test may have set itself.
        Engine::Sdk::RemoteConfig::ResetForTests();
        Engine::Sdk::Device::ResetForTests();
        Engine::Clock::Reset();
        Engine::Storage::KeyValueStore::ResetDefaultForTests();
        Engine::Storage::Paths::ResetForTests();
    }
    ServicesWorld(const ServicesWorld&) = delete;
    ServicesWorld& operator=(const ServicesWorld&) = delete;

    Engine::Testing::HeadlessEngine& Engine() { return engine_; }
    Engine::ConsoleCapture& Console() { return engine_.Console(); }
    Engine::Reflection::TypeRegistry& Registry() { return registry_; }
    Engine::FakeClock& Clock() { return *clock_; }
    Engine::Sdk::RecordingAnalyticsSdk& Analytics() { return *analytics_; }
    Engine::Sdk::RecordingAttributionSdk& Attribution() { return *attribution_; }
    // Looks up the process-wide default store on each call; the world holds no store of its own.
    Engine::Storage::KeyValueStore& Store() { return Engine::Storage::KeyValueStore::Default(); }

private:
    TempFolder folder_;
    Engine::Testing::HeadlessEngine engine_;
    Engine::Reflection::TypeRegistry registry_;
    std::shared_ptr<Engine::FakeClock> clock_;
    std::shared_ptr<Engine::Sdk::RecordingAnalyticsSdk> analytics_ =
        std::make_shared<Engine::Sdk::RecordingAnalyticsSdk>();
    std::shared_ptr<Engine::Sdk::RecordingAttributionSdk> attribution_ =
        std::make_shared<Engine::Sdk::RecordingAttributionSdk>();
};

}  // namespace TestSupport
