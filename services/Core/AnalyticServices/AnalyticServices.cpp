/*
 * Passes every event through one queue, even after tracking has opened: Track appends,
 * DeliverWaiting drains and Deliver fills and fires the shared signal. Two flags hold the draining
 * back, one until Start has written the properties and one while a delivery is running. Sending an
 * event around the queue would break the order and could overwrite the signal while handlers are
 * still reading it.
 */
#include "services/Core/AnalyticServices/AnalyticServices.hpp"

#include <fmt/format.h>

#include "engine/Console/Console.hpp"
#include "engine/Core/Ascii.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Text/Clock.hpp"
#include "engine/Text/DateTime.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"

namespace Core::AnalyticServices {

AnalyticServices::AnalyticServices(Tools::DeviceInfo& deviceInfo, std::shared_ptr<Engine::DI::SignalBus> signalBus)
    : deviceInfo_(&deviceInfo), signalBus_(std::move(signalBus)), userProperties_(*this) {}

// The subscription's callback captures this object, so it must end here; it is null when Start
// never got that far.
AnalyticServices::~AnalyticServices() {
    if (userIdSubscription_) userIdSubscription_->Dispose();
}

void AnalyticServices::Start() {
    // A second call does nothing, so the launch event is tracked once.
    if (started_.IsCompleted()) return;

    // Events tracked earlier stay ahead of this one: with A and B already waiting, the order is A,
    // B, launch, and A carries the properties.
    auto launched = std::make_shared<CommonEvents::GameLaunched>();
    launched->InstallId = deviceInfo_->InstallId();
    launched->FirstLaunch = deviceInfo_->IsFirstLaunch();
    Track(launched);  // waits: tracking is not open yet

    deviceInfo_->ScrapeDeviceData();
    const Engine::Sdk::DeviceFacts facts = Engine::Sdk::Device::Facts();
    Data::UserProperties& properties = userProperties_;
    const Tools::DeviceInfo& device = *deviceInfo_;
    properties.SetDeviceLanguage(device.Language());
    properties.SetDeviceLocale(std::string(Engine::Sdk::SystemLanguageName(facts.Language)));
    properties.SetDeviceCountry(device.Country());
    properties.SetDeviceModel(facts.DeviceModel);
    properties.SetDeviceMake(device.Make());
    properties.SetDeviceFamily(device.Family());
    properties.SetDeviceVendorId(device.AndroidId());
    properties.SetDeviceAdvertisingId(device.Gaid());
    properties.SetPlatformName(device.Platform());
    properties.SetPlatformVersion(device.OSVersion());
    properties.SetGameVersionName(device.GameVersion());
    properties.SetGameVersionCode(device.GameBuildNumber());
    properties.SetGameBundleId(device.BundleId());
    properties.SetGameIsTestflight(device.IsTestflightBuild());
    properties.SetGameInstallMode(Engine::Ascii::ToLower(Engine::Sdk::InstallModeName(facts.Mode)));
    properties.SetInstallId(device.InstallId());
    WriteInstallDate();

    // Only UserId is forwarded as a signal of its own; an unset id is sent as an empty string.
    userIdSubscription_ = properties.PropertyChanged().Subscribe([this](const std::string& name) {
        if (name == "UserId") signalBus_->Fire(Signal::SetUserIdSignal{userProperties_.UserId().value_or("")});
    });

    // Opening comes after the property writes, as an event delivered sooner would leave without
    // them.
    started_.TrySetResult(true);
    DeliverWaiting();
}

void AnalyticServices::WriteInstallDate() {
    auto& store = Engine::Storage::KeyValueStore::Default();
    if (!store.HasKey(Tools::DeviceInfo::InstallDateKey)) return;
    const std::string text = store.GetString(Tools::DeviceInfo::InstallDateKey);
    // The exact month-first format is tried before the general parser, which serves as a fallback
    // for text in another form.
    std::optional<Engine::DateTime> installDate = Engine::DateTime::TryParseExact(text, "MM/dd/yyyy HH:mm:ss");
    if (!installDate) installDate = Engine::DateTime::TryParse(text);
    if (!installDate) {
        // A damaged value must not stop tracking from opening; the install
        // properties stay unset.
        Engine::Console::LogError(
            fmt::format("The stored install date \"{0}\" is not a date; install properties are not set.", text));
        return;
    }
    userProperties_.SetInstallDate(installDate->ToString("yyyyMMdd"));
    // Milliseconds since the Unix epoch, so one day after it gives 86400000. Here and in the age
    // below the stored time is taken as UTC.
    userProperties_.SetInstallTimestamp((*installDate - Engine::DateTime(1970, 1, 1)).TotalMilliseconds());
    // The cast drops the fraction: 36 hours after the install the age is 1.
    userProperties_.SetInstallAge(
        static_cast<std::int32_t>((Engine::Clock::UtcNow() - *installDate).TotalDays()));
}

void AnalyticServices::Track(std::shared_ptr<Data::IEvent> trackedEvent) {
    if (!trackedEvent) throw Engine::ArgumentNullException("trackedEvent");
    waiting_.push_back(std::move(trackedEvent));
    // An event tracked by a handler during a delivery is only queued; the loop already running
    // sends it once the current fire returns.
    if (!started_.IsCompleted() || delivering_) return;
    DeliverWaiting();
}

void AnalyticServices::DeliverWaiting() {
    if (delivering_) return;
    delivering_ = true;
    // Clears the flag even when a handler's exception leaves the loop; otherwise no later event
    // would be delivered. Events still queued then go out with the next Track.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{delivering_};
    while (!waiting_.empty()) {
        // Taken off the queue before the fire, so an event whose delivery throws is not sent
        // again.
        std::shared_ptr<Data::IEvent> next = std::move(waiting_.front());
        waiting_.pop_front();
        Deliver(std::move(next));
    }
}

void AnalyticServices::Deliver(std::shared_ptr<Data::IEvent> trackedEvent) {
    // The changes are taken before the fire, so a property a handler writes
    // during it travels with the next event instead of being cleared unsent.
    Data::AnalyticDictionary changes = userProperties_.TakeChangedProps();
    // The signal object is reused, so a handler that needs the event later must keep the shared
    // pointer, not a reference to the signal.
    eventTrackedSignal_.TrackedEvent = std::move(trackedEvent);
    // No changes is a null pointer, not an empty dictionary, so handlers must test it before
    // reading.
    eventTrackedSignal_.ChangedProps =
        changes.Empty() ? nullptr : std::make_shared<const Data::AnalyticDictionary>(std::move(changes));
    signalBus_->Fire(eventTrackedSignal_);
}

}  // namespace Core::AnalyticServices
