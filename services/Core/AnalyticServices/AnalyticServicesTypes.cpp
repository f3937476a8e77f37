/*
 * Enters the analytics types in the reflection module, each under a text name and a dotted
 * namespace: config, service, installer, data and tool classes, signals, events and the two
 * trackers. RegisterAnalyticServicesTypes is the entry point and runs RegisterEvents between the
 * signals and the trackers. The event names matter at run time, because BaseTracker::Handle reads
 * an event's registered name and derives from it the name the back-end receives. A changed string
 * here therefore changes what is reported.
 */
#include "services/Core/AnalyticServices/AnalyticServicesTypes.hpp"

#include "services/Core/AnalyticServices/AnalyticConfig.hpp"
#include "services/Core/AnalyticServices/AnalyticServices.hpp"
#include "services/Core/AnalyticServices/AnalyticServicesInstaller.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticsEventCustomizationConfig.hpp"
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"
#include "services/Core/AnalyticServices/Data/SessionController.hpp"
#include "services/Core/AnalyticServices/Signal/AnalyticSignals.hpp"
#include "services/Core/AnalyticServices/Tools/DeviceInfo.hpp"
#include "services/Core/AnalyticServices/Tools/StoreReceipt.hpp"
#include "services/ServiceImplementation/AdjustAnalyticTracker/AdjustTracker.hpp"
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseAnalyticTracker.hpp"

namespace Core::AnalyticServices {

namespace {

// Gives every class of CommonEvents.hpp that derives from IEvent its entry. Handle looks an event
// up by its dynamic type, so a new event class needs a line here besides its declaration. The name
// is written in PascalCase as declared: "GameLaunched" goes out as game_launched unless the
// tracker's CustomEventKeys maps it to something else.
void RegisterEvents(Engine::Reflection::ModuleBuilder& module) {
    using namespace CommonEvents;
    using Data::IEvent;
    constexpr const char* Ns = "Core.AnalyticServices.CommonEvents";
    module.Class<GameLaunched>("GameLaunched", Ns).Interfaces<IEvent>();
    // Base names the direct C++ parent, and IEvent is not repeated because GameLaunched already
    // states it. Keep the relation equal to the class declaration: a SessionStarted carries the
    // InstallId and FirstLaunch of its parent.
    module.Class<SessionStarted>("SessionStarted", Ns).Base<GameLaunched>();
    module.Class<FocusIn>("FocusIn", Ns).Interfaces<IEvent>();
    module.Class<FocusOut>("FocusOut", Ns).Interfaces<IEvent>();
    module.Class<Heartbeat>("Heartbeat", Ns).Interfaces<IEvent>();
    module.Class<LocationChange>("LocationChange", Ns).Interfaces<IEvent>();
    // The registered name is not what the back-end sees for this class: Handle sends a CustomEvent
    // under its own EventName and returns before the name lookup.
    module.Class<CustomEvent>("CustomEvent", Ns).Interfaces<IEvent>();
    module.Class<AdsRevenueEvent>("AdsRevenueEvent", Ns).Interfaces<IEvent>();
    module.Class<IapEvent>("IapEvent", Ns).Interfaces<IEvent>();
    // The purchase events hang below IapEvent, but a tracker's ignore list and delegates compare
    // exact types. An entry for IapEvent there does not cover the classes registered with it as
    // their base.
    module.Class<IapTransactionWillStart>("IapTransactionWillStart", Ns).Base<IapEvent>();
    module.Class<IapWillValidate>("IapWillValidate", Ns).Base<IapEvent>();
    module.Class<IapDidConsume>("IapDidConsume", Ns).Base<IapEvent>();
    module.Class<IapDidRestore>("IapDidRestore", Ns).Base<IapEvent>();
    module.Class<IapTransactionDidFail>("IapTransactionDidFail", Ns).Base<IapEvent>();
    module.Class<IapFailedRestore>("IapFailedRestore", Ns).Base<IapEvent>();
    module.Class<IapTransactionDidSucceed>("IapTransactionDidSucceed", Ns).Base<IapEvent>();
    module.Class<IapDidValidate>("IapDidValidate", Ns).Base<IapEvent>();
    module.Class<IapFailedValidate>("IapFailedValidate", Ns).Base<IapEvent>();
    module.Class<ServiceStatus>("ServiceStatus", Ns).Interfaces<IEvent>();
    module.Class<ServiceWillInit>("ServiceWillInit", Ns).Base<ServiceStatus>();
    module.Class<ServiceDidInit>("ServiceDidInit", Ns).Base<ServiceStatus>();
    module.Class<ServiceFailedInit>("ServiceFailedInit", Ns).Base<ServiceStatus>();
    module.Class<IapRestorationProcessWillStart>("IapRestorationProcessWillStart", Ns).Interfaces<IEvent>();
    module.Class<IapRestorationProcessDidSucceed>("IapRestorationProcessDidSucceed", Ns).Interfaces<IEvent>();
    module.Class<IapRestorationProcessDidFail>("IapRestorationProcessDidFail", Ns).Interfaces<IEvent>();
    module.Class<BannerShown>("BannerShown", Ns).Interfaces<IEvent>();
    module.Class<CreditUpdated>("CreditUpdated", Ns).Interfaces<IEvent>();
    module.Class<GamePlaySessionStarted>("GamePlaySessionStarted", Ns).Interfaces<IEvent>();
    // The spelling is part of the reported name: "GameQuited" becomes game_quited, so correcting
    // it here would start a differently named event in the back-end.
    module.Class<GameQuited>("GameQuited", Ns).Interfaces<IEvent>();
    module.Class<GameStarted>("GameStarted", Ns).Interfaces<IEvent>();
    module.Class<ItemReceived>("ItemReceived", Ns).Interfaces<IEvent>();
    module.Class<LevelUp>("LevelUp", Ns).Interfaces<IEvent>();
    module.Class<LoginCompleted>("LoginCompleted", Ns).Interfaces<IEvent>();
    module.Class<LogoutCompleted>("LogoutCompleted", Ns).Interfaces<IEvent>();
    module.Class<PopupShown>("PopupShown", Ns).Interfaces<IEvent>();
}

}  // namespace

// Runs through the namespaces one after the other; the constants below are the dotted names stored
// with the types, independent of the C++ namespaces they resemble.
void RegisterAnalyticServicesTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* Ns = "Core.AnalyticServices";
    constexpr const char* DataNs = "Core.AnalyticServices.Data";
    constexpr const char* ToolsNs = "Core.AnalyticServices.Tools";
    constexpr const char* SignalNs = "Core.AnalyticServices.Signal";

    // AnalyticConfig takes two calls, its own static record registration and the class entry after
    // it; the other types here have only a module entry.
    AnalyticConfig::RegisterRecordType();
    module.Class<AnalyticConfig>("AnalyticConfig", Ns).Interfaces<Tarnwell::Scripts::Models::IGameConfig>();
    module.Interface<IAnalyticServices>("IAnalyticServices", Ns);
    module.Class<AnalyticServices>("AnalyticServices", Ns).Interfaces<IAnalyticServices>();
    module.Class<AnalyticServicesInstaller>("AnalyticServicesInstaller", Ns);

    // IEvent is entered before RegisterEvents runs, where the event classes refer to it as their
    // interface.
    module.Interface<Data::IEvent>("IEvent", DataNs);
    module.Class<Data::AnalyticsEventCustomizationConfig>("AnalyticsEventCustomizationConfig", DataNs);
    // BaseTracker is abstract but is entered as a class, since both trackers at the end name it
    // with Base.
    module.Class<Data::BaseTracker>("BaseTracker", DataNs);
    module.Class<Data::SessionController>("SessionController", DataNs);

    module.Class<Tools::DeviceInfo>("DeviceInfo", ToolsNs);
    module.Class<Tools::StoreReceipt>("StoreReceipt", ToolsNs);
    module.Class<Tools::AndroidReceiptPayload>("AndroidReceiptPayload", ToolsNs);
    module.Class<Tools::AndroidReceiptPayloadJson>("AndroidReceiptPayloadJson", ToolsNs);

    module.Class<Signal::EventTrackedSignal>("EventTrackedSignal", SignalNs);
    module.Class<Signal::SetUserIdSignal>("SetUserIdSignal", SignalNs);
    module.Class<Signal::AdRevenueSignal>("AdRevenueSignal", SignalNs);

    RegisterEvents(module);

    // The trackers are entered under their own ServiceImplementation namespaces, not under Ns. A
    // further back-end follows the same pattern: derive from BaseTracker, then add an entry with
    // that base.
    module.Class<ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalyticTracker>(
              "FirebaseAnalyticTracker", "ServiceImplementation.FirebaseAnalyticTracker")
        .Base<Data::BaseTracker>();
    module.Class<ServiceImplementation::AdjustAnalyticTracker::AdjustTracker>(
              "AdjustTracker", "ServiceImplementation.AdjustAnalyticTracker")
        .Base<Data::BaseTracker>();
}

}  // namespace Core::AnalyticServices
