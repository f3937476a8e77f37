#pragma once
// Turns what happens in the game and around ads into analytics. At start-up
// it opens the analytics service (launch event, device properties) and
// listens to the level, currency, tutorial, building and ad signals; for each
// moment it asks the publisher's event factory for the event, writes the
// template's user properties first (last level, highest passed level, days
// played, last ad placement, ad and currency totals) and hands the event to
// the analytics service, which sends it to every tracker.
//
// Exactly one event factory must be built in: with none or several the
// handler cannot be created. An unnamed CustomEvent from the factory means
// "nothing to send" and is dropped.
//
// Bound once in the project container by its interfaces and itself; its
// tear-down removes every subscription. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/IAnalyticEventFactory.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinAnalyticHandler : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using Factory = ThirdPartyServices::AnalyticEvents::IAnalyticEventFactory;

    static constexpr const char* SeveralFactoriesError =
        "Error: More than one analytic event factory found. Please remove one of them (Project Setting/Script "
        "Define Symbols).";
    static constexpr const char* NoFactoryError =
        "Error: No analytic event factory found. Please add one of them (PELVO,FENDRA,QUIBB,OSTRA...) into "
        "(Project Setting/Script Define Symbols).";

    using Inject = Engine::DI::Deps<std::shared_ptr<Engine::DI::SignalBus>, Core::AnalyticServices::IAnalyticServices&,
                                    std::vector<Factory*>, Models::Controllers::SkerrinLevelDataController&,
                                    Models::Controllers::SkerrinInventoryDataController&,
                                    Models::Controllers::SkerrinDailyRewardController&,
                                    Models::Controllers::SkerrinAdsController&>;
    // Raises the invalid-operation error with the texts above unless exactly
    // one factory is given.
    SkerrinAnalyticHandler(std::shared_ptr<Engine::DI::SignalBus> signalBus,
                           Core::AnalyticServices::IAnalyticServices& analyticServices,
                           std::vector<Factory*> analyticEventFactories,
                           Models::Controllers::SkerrinLevelDataController& levelDataController,
                           Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
                           Models::Controllers::SkerrinDailyRewardController& dailyRewardController,
                           Models::Controllers::SkerrinAdsController& adsController);
    ~SkerrinAnalyticHandler() override;
    SkerrinAnalyticHandler(const SkerrinAnalyticHandler&) = delete;
    SkerrinAnalyticHandler& operator=(const SkerrinAnalyticHandler&) = delete;

    // Starts the analytics service, subscribes, and writes days played.
    void Initialize() override;
    // Removes every subscription made at start-up.
    void Dispose() override;

private:
    template <class TSignal, class F>
    void On(F handler);
    // A moment whose event is built from the signal's placement alone.
    template <class TSignal>
    void OnPlacement(ThirdPartyServices::AnalyticEvents::EventPtr (Factory::*event)(const std::string&));
    // A moment whose event takes nothing from the signal.
    template <class TSignal>
    void OnMoment(ThirdPartyServices::AnalyticEvents::EventPtr (Factory::*event)());
    template <class F>
    void ForEachFactory(F&& f);
    void Track(const ThirdPartyServices::AnalyticEvents::EventPtr& trackedEvent);
    void SetProperty(const std::string& name, Core::AnalyticServices::Data::AnalyticValue value);
    void WriteDaysPlayed();
    std::int32_t CurrentLevel();

    std::shared_ptr<Engine::DI::SignalBus> signalBus_;
    Core::AnalyticServices::IAnalyticServices& analyticServices_;
    std::vector<Factory*> analyticEventFactories_;
    Models::Controllers::SkerrinLevelDataController& levelDataController_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
    Models::Controllers::SkerrinDailyRewardController& dailyRewardController_;
    Models::Controllers::SkerrinAdsController& adsController_;
    std::vector<Engine::DI::SubscriptionToken> subscriptions_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
