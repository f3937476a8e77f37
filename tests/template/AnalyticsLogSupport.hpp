#pragma once
// The analytics road as the application builds it, for the template's tests:
// the analytics core and its trackers in a project container, the analytics
// service's desktop stand-in writing analytics.jsonl in the test's data
// folder, and readers of that log (events with their typed parameters, and
// user properties), so a test reads what a run would leave behind.
#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Sdk/Analytics.hpp"
#include "services/Core/AnalyticServices/AnalyticConfig.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "template/TemplateTypes.hpp"
#include "tests/services/ServicesTestSupport.hpp"

namespace TemplateTests {

class AnalyticsLogWorld {
public:
    // Declare the test's own signals and bind its own services in `more`,
    // before the container starts.
    template <class F>
    explicit AnalyticsLogWorld(F&& more) {
        Skerrin::RegisterTypes(world.Registry());
        Engine::Sdk::Analytics::Set(sdk_);
        auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
        auto attribution = std::make_shared<Core::AnalyticServices::AnalyticConfig>();
        attribution->adjustAndroidAppToken = "testtoken";
        orrin->gameConfigs.push_back(attribution);
        orrin->RefreshData();
        container = Engine::DI::DiContainer::Create(world.Registry());
        Engine::DI::SignalBusInstaller::Install(*container);
        container->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin).AsSingle();
        container->Bind<Tarnwell::Scripts::Utilities::ILogService>()
            .To<Tarnwell::Scripts::Utilities::LogService>()
            .AsSingle();
        Core::AnalyticServices::AnalyticServicesInstaller::Install(*container);
        more(*container);
        container->Start();
    }
    AnalyticsLogWorld() : AnalyticsLogWorld([](Engine::DI::DiContainer&) {}) {}
    ~AnalyticsLogWorld() {
        if (container) container->End();
    }
    AnalyticsLogWorld(const AnalyticsLogWorld&) = delete;
    AnalyticsLogWorld& operator=(const AnalyticsLogWorld&) = delete;

    std::shared_ptr<Engine::DI::SignalBus> Bus() { return container->Resolve<Engine::DI::SignalBus>(); }
    Core::AnalyticServices::IAnalyticServices& Analytics() {
        return *container->Resolve<Core::AnalyticServices::IAnalyticServices>();
    }

    // Every line of the log, as written.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(sdk_->LogPath());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }

    // The events logged after the line `from`: the name, then each parameter
    // as "name:type=value" ("level_start level:int32=3 restart:text=false").
    std::vector<std::string> Events(std::size_t from = 0) const {
        std::vector<std::string> events;
        const auto lines = Lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const auto& line = lines[i];
            if (line.value("call", "") != "LogEvent") continue;
            std::string text = line.value("event", "");
            auto describe = [&text](const nlohmann::ordered_json& parameter) {
                for (const auto& [key, value] : parameter.items()) {
                    if (key == "name") continue;
                    text += " " + parameter.value("name", "") + ":" + key + "=" +
                            (value.is_string() ? value.get<std::string>() : value.dump());
                }
            };
            if (line.contains("parameter")) describe(line["parameter"]);
            if (line.contains("parameters"))
                for (const auto& parameter : line["parameters"]) describe(parameter);
            events.push_back(text);
        }
        return events;
    }

    // The last value written for each user property after line `from`, as
    // "name=json", in the order first written.
    std::vector<std::string> Properties(std::size_t from = 0) const {
        std::vector<std::string> names;
        std::vector<std::string> values;
        const auto lines = Lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const auto& line = lines[i];
            if (line.value("call", "") != "SetUserProperty") continue;
            const std::string name = line.value("name", "");
            const std::string value = line.value("value", "");
            auto at = std::find(names.begin(), names.end(), name);
            if (at == names.end()) {
                names.push_back(name);
                values.push_back(value);
            } else {
                values[at - names.begin()] = value;
            }
        }
        std::vector<std::string> properties;
        for (std::size_t i = 0; i < names.size(); ++i) properties.push_back(names[i] + "=" + values[i]);
        return properties;
    }

    TestSupport::ServicesWorld world;
    std::shared_ptr<Engine::DI::DiContainer> container;

private:
    std::shared_ptr<Engine::Sdk::DesktopAnalyticsSdk> sdk_ = std::make_shared<Engine::Sdk::DesktopAnalyticsSdk>();
};

}  // namespace TemplateTests
