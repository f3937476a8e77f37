/*
 * Carries events from the signal bus to a concrete back-end. The constructor subscribes;
 * EventTracked starts one HandleEvent task per signal, which waits for the tracker's readiness and
 * then calls Handle. Handle decides between the tracker's own delegate, the ignore list, a
 * CustomEvent and the reflected default, and the last three meet the back-end only through
 * OnEvent.
 */
#include "services/Core/AnalyticServices/Data/BaseTracker.hpp"

#include "core/Scripts/Utilities/StringExtension.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Text/Json.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/Tools/StoreReceipt.hpp"

namespace Core::AnalyticServices::Data {

// The signal bus must not be null, as it is used at once; the config may be. The handlers capture
// this, so the tracker must stay at its address while subscribed.
BaseTracker::BaseTracker(std::shared_ptr<Engine::DI::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> config,
                         const Engine::Reflection::TypeRegistry& registry)
    : analyticConfig(std::move(config)), signalBus_(std::move(signalBus)), registry_(&registry) {
    eventTrackedToken_ = signalBus_->Subscribe<Signal::EventTrackedSignal>(
        [this](const Signal::EventTrackedSignal& signal) { EventTracked(signal); });
    // User ids do not wait for TrackerReady as events do, so a subclass must accept SetUserId
    // before its setup has finished.
    setUserIdToken_ = signalBus_->Subscribe<Signal::SetUserIdSignal>(
        [this](const Signal::SetUserIdSignal& signal) { SetUserId(signal.UserId); });
}

BaseTracker::~BaseTracker() {
    signalBus_->TryUnsubscribe(eventTrackedToken_);
    signalBus_->TryUnsubscribe(setUserIdToken_);
}

void BaseTracker::BeginSetup() { TrackerSetup().Forget(); }

void BaseTracker::EventTracked(const Signal::EventTrackedSignal& signal) {
    // The signal object is reused for the next event: take what it carries now.
    HandleEvent(signal.TrackedEvent, signal.ChangedProps).Forget();
}

// Takes both pointers by value, so the coroutine keeps the event and the properties alive while it
// is suspended and the signal moves on.
Engine::Async::Task<> BaseTracker::HandleEvent(std::shared_ptr<IEvent> trackedEvent,
                                               std::shared_ptr<const AnalyticDictionary> changedProps) {
    Engine::Async::Task<bool> ready = TrackerReady().GetTask();
    // Only completion counts: the bool result is not read, so a readiness completed with false
    // lets events through as well.
    if (ready.IsFaulted() || ready.IsCanceled()) co_return;
    if (!ready.IsCompleted()) co_await ready;
    Handle(trackedEvent, changedProps.get());
}

// The order of the steps decides precedence: changed properties, delegate, ignore list,
// CustomEvent, default. Properties are thus forwarded even when the event itself is then ignored,
// but a null event forwards nothing.
void BaseTracker::Handle(const std::shared_ptr<IEvent>& trackedEvent, const AnalyticDictionary* changedProps) {
    if (!trackedEvent) return;
    if (changedProps != nullptr) OnChangedProps(*changedProps);

    const Engine::Reflection::TypeId type = Engine::Reflection::DynamicTypeOf(*trackedEvent);
    // The map is returned by value, and the handler found points into it, so delegates has to stay
    // in scope until the call is over.
    if (const std::optional<EventDelegateMap> delegates = CustomEventDelegates()) {
        if (const EventDelegate* handler = delegates->Find(type)) {
            // Changes the shared event itself, so whoever else holds it sees the unwrapped receipt
            // too.
            if (auto* purchase = dynamic_cast<CommonEvents::IapTransactionDidSucceed*>(trackedEvent.get()))
                purchase->Receipt = CheckReceiptFormat(purchase->Receipt);
            // An entry with an empty function sends nothing: calling it would throw, and the
            // return below still ends the handling.
            if (*handler) (*handler)(trackedEvent, changedProps);
            return;
        }
    }
    if (const EventTypeSet* ignored = IgnoreEvents(); ignored != nullptr && ignored->Contains(type)) return;

    if (const auto* custom = dynamic_cast<const CommonEvents::CustomEvent*>(trackedEvent.get())) {
        if (custom->EventName.empty()) return;
        OnEvent(custom->EventName, custom->EventProperties ? &*custom->EventProperties : nullptr);
        return;
    }
    const std::string name = GetCorrectName(registry_->Get(type).Name);
    // Built before the name is tested, so a duplicate key is an error even for an event whose name
    // is mapped to empty text.
    const AnalyticDictionary parameters = ConvertObjectToDic(*trackedEvent);
    if (name.empty()) return;
    OnEvent(name, &parameters);
}

// The lookup is by the exact raw name, and a mapped name is returned untouched: "LevelUp" mapped
// to "Level Up" keeps its space and capitals, while unmapped it becomes level_up.
std::string BaseTracker::GetCorrectName(std::string_view rawName) const {
    if (const EventNameMap* keys = CustomEventKeys()) {
        if (const std::string* mapped = keys->Find(std::string(rawName))) return *mapped;
    }
    return Tarnwell::Scripts::Utilities::StringExtension::ToSnakeCase(rawName);
}

AnalyticDictionary BaseTracker::ConvertObjectToDic(const IEvent& obj) const {
    AnalyticDictionary parameters;
    const Engine::Reflection::TypeId type = Engine::Reflection::DynamicTypeOf(obj);
    // Casting to void yields the address of the most derived object, which the members of the
    // dynamic type are read from; the IEvent part need not start there.
    const void* object = dynamic_cast<const void*>(&obj);
    for (const Engine::Reflection::MemberRef& member : registry_->Members(type)) {
        parameters.Add(GetCorrectName(member->Name()),
                       AnalyticValue::FromAny(member.Get(object), member->Shape(), *registry_));
    }
    return parameters;
}

// Text that does not parse is returned unchanged and raises no error. A wrapper with Store "S",
// TransactionID "T1" and Payload "p" gives "p"; with an empty TransactionID the whole wrapper is
// returned.
std::string BaseTracker::CheckReceiptFormat(const std::string& receipt) {
    const Engine::Json::JsonResult<Tools::StoreReceipt> parsed =
        Engine::Json::TryDeserialize<Tools::StoreReceipt>(receipt);
    if (!parsed) return receipt;
    const Tools::StoreReceipt& wrapper = *parsed.Value;
    if (wrapper.Payload.empty() || wrapper.Store.empty() || wrapper.TransactionID.empty()) return receipt;
    Engine::Console::LogWarning(
        "[AnalyticService BaseTracker] Wrong receipt parameter detected. Replacing it with Receipt.Payload");
    return wrapper.Payload;
}

}  // namespace Core::AnalyticServices::Data
