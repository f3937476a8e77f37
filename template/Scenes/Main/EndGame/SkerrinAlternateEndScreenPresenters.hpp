#pragma once
// The alternate end screens: a medium-rectangle ad in the middle of the
// screen while they are open, a next button, and a rewarded button (continue
// after a loss, double reward after a win) whose after-ad hooks do nothing
// here.
#include <type_traits>

#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/EndGame/SkerrinEndGameScreenViews.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "services/Core/AdsServices/AdsEnums.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

template <class TView>
class BaseEndGameScreenPresenter : public SkerrinBaseScreenPresenter<TView> {
    static_assert(std::is_base_of_v<BaseEndGameScreenView, TView>, "an end screen's view is a BaseEndGameScreenView");

public:
    BaseEndGameScreenPresenter(Engine::DI::SignalBus& signalBus,
                               ThirdPartyServices::SkerrinAdServiceWrapper& skerrinAdService,
                               Services::SkerrinSoundServices& soundServices)
        : SkerrinBaseScreenPresenter<TView>(signalBus), skerrinAdService_(skerrinAdService), soundServices_(soundServices) {}

    Engine::Async::Task<> BindData() override { return Engine::Async::CompletedTask(); }

protected:
    virtual void OnClickNext() {}

    void OnViewReady() override {
        SkerrinBaseScreenPresenter<TView>::OnViewReady();
        clicks_.Bind(this->View->btnNext.Get(), [this] { OnClickNext(); });
    }

    ThirdPartyServices::SkerrinAdServiceWrapper& skerrinAdService_;
    Services::SkerrinSoundServices& soundServices_;
    ClickBinding clicks_;
};

class SkerrinLoseOp2Presenter : public BaseEndGameScreenPresenter<SkerrinLoseOP2Screen> {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, ThirdPartyServices::SkerrinAdServiceWrapper&,
                                    Services::SkerrinSoundServices&>;
    using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

    // The centred medium rectangle, then the lose sound.
    Engine::Async::Task<> BindData() override;
    // The medium rectangle goes.
    void Dispose() override;

protected:
    void OnClickNext() override {}
    // Shows the rewarded ad "Lose_Continue"; AfterWatchAd runs when it is watched.
    virtual void OnContinue();
    virtual void AfterWatchAd() {}

    void OnViewReady() override;
};

class SkerrinWinOp2ScreenPresenter : public BaseEndGameScreenPresenter<SkerrinWinOP2Screen> {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, ThirdPartyServices::SkerrinAdServiceWrapper&,
                                    Services::SkerrinSoundServices&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    SkerrinWinOp2ScreenPresenter(Engine::DI::SignalBus& signalBus, ThirdPartyServices::SkerrinAdServiceWrapper& adService,
                                 Services::SkerrinSoundServices& soundServices,
                                 Models::Controllers::SkerrinInventoryDataController& inventoryDataController);

    // The centred medium rectangle (the banner hidden meanwhile), the win
    // sound and the coin counter.
    Engine::Async::Task<> BindData() override;
    // The medium rectangle goes, the banner comes back, the counter is released.
    void Dispose() override;

protected:
    void OnClickNext() override {}
    // Shows the rewarded ad "x2Reward"; AfterWatchAdsX2Reward runs when it is watched.
    virtual void OnX2Reward();
    virtual void AfterWatchAdsX2Reward() {}

    void OnViewReady() override;

    Models::Controllers::SkerrinInventoryDataController& skerrinInventoryDataController_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
