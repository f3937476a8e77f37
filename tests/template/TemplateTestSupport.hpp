#pragma once
// What the template's tests share: a fresh engine with the console captured
// and a class registry of every layer up to the template, made once per test
// binary run (entries never change after registration).
#include <chrono>
#include <functional>
#include <thread>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Async/Task.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "services/ServicesModule.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/TemplateTypes.hpp"

namespace TemplateTests {

// Every layer up to the template, in layer order.
inline void RegisterLayers(Engine::Reflection::TypeRegistry& registry) {
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    Core::RegisterTypes(registry);
    Skerrin::RegisterTypes(registry);
}

// The application's own registry (TypeRegistry::Default(), which the screen
// manager reads), with every layer registered once per test binary run,
// whichever test comes first.
inline Engine::Reflection::TypeRegistry& AppRegistry() {
    auto& registry = Engine::Reflection::TypeRegistry::Default();
    if (registry.Find<Velmora::Skerrin::Skerrin::Models::Controllers::ISkerrinControllerData>() == nullptr)
        RegisterLayers(registry);
    return registry;
}

inline Engine::Reflection::TypeRegistry& Registry() {
    static Engine::Reflection::TypeRegistry registry;
    static const bool registered = [] {
        RegisterLayers(registry);
        return true;
    }();
    (void)registered;
    return registry;
}

class TemplateWorld {
public:
    TemplateWorld() {
        Engine::Async::Dispatcher::SetMainThread();
        Blueprints::CsvUtils::UseRegistry(Registry());
    }

    Engine::Testing::HeadlessEngine& Engine() { return engine_; }
    Engine::ConsoleCapture& Console() { return engine_.Console(); }

    // Steps frames until the task ends; bounded by a generous wall-clock limit
    // so that a fault fails the test instead of hanging it.
    template <class T>
    bool PumpUntilCompleted(const Engine::Async::Task<T>& task) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit) {
            Engine::PlayerLoop::Main().Step();
            if (task.IsCompleted()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    Engine::Testing::HeadlessEngine engine_;
};

}  // namespace TemplateTests
