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

// The desktop stand-in of the analytics service, installed for the life of
// the object, and what it wrote to its log (in the current data folder).
class AnalyticsLog {
public:
    AnalyticsLog() { Engine::Sdk::Analytics::Set(sdk_); }
    ~AnalyticsLog() { Engine::Sdk::Analytics::ResetForTests(); }
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Every line of the log, as written.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(sdk_->LogPath());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }
    std::size_t Size() const { return Lines().size(); }

    // The events logged from line `from` on: the name, then each parameter as
    // " name:type=value" ("level_start level:int64=3 restart:text=false").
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

    // The user properties written from line `from` on, as "name=json", in the
    // order written.
    std::vector<std::string> Properties(std::size_t from = 0) const {
        std::vector<std::string> properties;
        const auto lines = Lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const auto& line = lines[i];
            if (line.value("call", "") != "SetUserProperty") continue;
            properties.push_back(line.value("name", "") + "=" + line.value("value", ""));
        }
        return properties;
    }

    // Events and property writes from line `from` on, in the order they went
    // out: "event ..." as Events gives them, "property name=json".
    std::vector<std::string> Road(std::size_t from = 0) const {
        std::vector<std::string> road;
        const auto lines = Lines();
        std::size_t event = 0;
        const auto events = Events(from);
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string call = lines[i].value("call", "");
            if (call == "LogEvent") road.push_back(events[event++]);
            if (call == "SetUserProperty")
                road.push_back("property " + lines[i].value("name", "") + "=" + lines[i].value("value", ""));
        }
        return road;
    }

private:
    std::shared_ptr<Engine::Sdk::DesktopAnalyticsSdk> sdk_ = std::make_shared<Engine::Sdk::DesktopAnalyticsSdk>();
};

// Binds the analytics core and its trackers, with attribution settings of
// their own, into a container that has a log service and an OrrinConfig to
// read them from (or binds those too when `withKitServices`).
inline void InstallAnalyticsRoad(Engine::DI::DiContainer& container, bool withKitServices) {
    if (withKitServices) {
        auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
        auto attribution = std::make_shared<Core::AnalyticServices::AnalyticConfig>();
        attribution->adjustAndroidAppToken = "testtoken";
        orrin->gameConfigs.push_back(attribution);
        orrin->RefreshData();
        container.Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin).AsSingle();
        container.Bind<Tarnwell::Scripts::Utilities::ILogService>()
            .To<Tarnwell::Scripts::Utilities::LogService>()
            .AsSingle();
    }
    Core::AnalyticServices::AnalyticServicesInstaller::Install(container);
}

// A project container with nothing but the analytics road, over the
// services layer's test world (data folder, clock, store).
class AnalyticsLogWorld {
public:
    AnalyticsLogWorld() {
        Skerrin::RegisterTypes(world.Registry());
        container = Engine::DI::DiContainer::Create(world.Registry());
        Engine::DI::SignalBusInstaller::Install(*container);
        InstallAnalyticsRoad(*container, true);
        container->Start();
    }
    ~AnalyticsLogWorld() { container->End(); }
    AnalyticsLogWorld(const AnalyticsLogWorld&) = delete;
    AnalyticsLogWorld& operator=(const AnalyticsLogWorld&) = delete;

    Core::AnalyticServices::IAnalyticServices& Analytics() {
        return *container->Resolve<Core::AnalyticServices::IAnalyticServices>();
    }

    TestSupport::ServicesWorld world;
    AnalyticsLog log;
    std::shared_ptr<Engine::DI::DiContainer> container;
};

}  // namespace TemplateTests
