#pragma once
// The Pelvo publisher's event factory: the level, interstitial and rewarded
// moments go out as Pelvo records (five borrowed from the OSTRA set), every
// other moment as the common default of BaseAnalyticEventFactory.
//
// The internet flag (show_interstitial_ads, show_rewarded_ads) and the level's
// status (level_start's restart) are read when the event is built.
//
// Its attribution-partner customisation ignores the game-started event and
// four OSTRA ad records and maps nine raw names to the partner's tokens; its
// analytics-tracker customisation is empty.
#include <memory>

#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Services/IInternetService.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/BaseAnalyticEventFactory.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

class PelvoAnalyticEventFactory : public BaseAnalyticEventFactory {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<Engine::DI::SignalBus>, Core::AnalyticServices::IAnalyticServices&,
                                    Services::IInternetService&, Models::Controllers::SkerrinLevelDataController&>;
    PelvoAnalyticEventFactory(std::shared_ptr<Engine::DI::SignalBus> signalBus,
                              Core::AnalyticServices::IAnalyticServices& analyticServices,
                              Services::IInternetService& internetService,
                              Models::Controllers::SkerrinLevelDataController& levelDataController);

    EventPtr InterstitialShow(std::int32_t level, const std::string& place) override;
    EventPtr InterstitialShowCompleted(std::int32_t level, const std::string& place) override;
    EventPtr RewardedVideoEligible(const std::string& place) override;
    EventPtr RewardedVideoOffer(const std::string& place) override;
    EventPtr RewardedVideoDownloaded(const std::string& place) override;
    EventPtr RewardedVideoCalled(const std::string& place) override;
    EventPtr RewardedVideoShow(std::int32_t level, const std::string& place) override;
    EventPtr RewardedVideoShowCompleted(std::int32_t level, const std::string& place, bool isRewarded) override;
    EventPtr LevelStart(std::int32_t level, std::int32_t gold) override;
    EventPtr LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t winCount) override;
    EventPtr LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t loseCount) override;
    EventPtr LevelSkipped(std::int32_t level, std::int32_t timeSpent) override;

private:
    Services::IInternetService& internetService_;
    Models::Controllers::SkerrinLevelDataController& levelDataController_;
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
