#pragma once
// The analytics core (IAnalyticServices). Track puts the event and a copy of
// the pending user-property changes into the one EventTrackedSignal and fires
// it: every tracker handles it inside the call. Until Start has run, events
// wait in the order tracked and property changes accumulate; Start tracks the
// launch event, writes the device and install properties and then hands every
// waiting event over, the first carrying all those properties.
#include <deque>
#include <memory>

#include "engine/Async/CompletionSource.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/Data/UserProperties.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "services/Core/AnalyticServices/Signal/AnalyticSignals.hpp"
#include "services/Core/AnalyticServices/Tools/DeviceInfo.hpp"

namespace Core::AnalyticServices {

class AnalyticServices : public IAnalyticServices {
public:
    using Inject = Engine::DI::Deps<Tools::DeviceInfo&, std::shared_ptr<Engine::DI::SignalBus>>;
    AnalyticServices(Tools::DeviceInfo& deviceInfo, std::shared_ptr<Engine::DI::SignalBus> signalBus);
    ~AnalyticServices() override;

    Data::UserProperties& UserProperties() override { return userProperties_; }
    void Start() override;
    void Track(std::shared_ptr<Data::IEvent> trackedEvent) override;

    bool IsStarted() const { return started_.IsCompleted(); }

private:
    void DeliverWaiting();
    void Deliver(std::shared_ptr<Data::IEvent> trackedEvent);
    void WriteInstallDate();

    Tools::DeviceInfo* deviceInfo_;
    std::shared_ptr<Engine::DI::SignalBus> signalBus_;
    Data::UserProperties userProperties_;
    Signal::EventTrackedSignal eventTrackedSignal_;
    Engine::Async::CompletionSource<bool> started_;
    // Events tracked before Start, and those tracked while another event is
    // being delivered (the one signal object is busy): handed over in the
    // order tracked as soon as the delivery ends.
    std::deque<std::shared_ptr<Data::IEvent>> waiting_;
    bool delivering_ = false;
    Engine::Rx::DisposablePtr userIdSubscription_;
};

}  // namespace Core::AnalyticServices
