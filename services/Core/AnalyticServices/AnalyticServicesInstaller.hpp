#pragma once
// Binds the analytics core into the project container, in this order:
//   AnalyticConfig          cached, taken from the bound OrrinConfig (empty
//                           settings when it lists none);
//   IAnalyticServices       to AnalyticServices, cached, made on first injection;
//   DeviceInfo              cached;
//   SessionController       a new component on a new object, single, eager;
//   every BaseTracker class each as itself, cached, eager;
//   AnalyticsEventCustomizationConfig  an empty default, cached, for every
//                           tracker that has no customisation bound for it;
// then declares EventTrackedSignal, SetUserIdSignal and AdRevenueSignal.
#include "engine/DI/Installer.hpp"

namespace Core::AnalyticServices {

class AnalyticServicesInstaller : public Engine::DI::Installer<AnalyticServicesInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Core::AnalyticServices
