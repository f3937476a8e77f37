/*
 * Declares a presenter meant to be derived from: the placement and the three click handlers are
 * virtual, while the wiring in OnViewReady, BindData and Dispose calls them and stays the same. A
 * derived screen that overrides one of those three has to call it here, or the buttons, coins or
 * sound are lost.
 */
#pragma once
// The template's lose screen: home (the simple home), replay and a skip that
// waits for a rewarded ad at AdPlacement, the coin counter and the lose
// sound. Replay and skip are hooks that do nothing here.
#include <string>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Common/SkerrinClickBinding.hpp"
#include "template/Scenes/Main/EndGame/SkerrinEndGameScreenViews.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinLoseScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinLoseScreenView> {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Engine::DI::DiContainer&,
                                    ThirdPartyServices::SkerrinAdServiceWrapper&, Services::SkerrinSoundServices&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    // Takes the same types in the same order as Inject, so a new dependency has to be added to
    // both. They are kept as references, and so must outlive the presenter.
    SkerrinLoseScreenPresenter(Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
                               ThirdPartyServices::SkerrinAdServiceWrapper& adService,
                               Services::SkerrinSoundServices& soundServices,
                               Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                               Models::Controllers::SkerrinInventoryDataController& inventoryDataController);

    Engine::Async::Task<> BindData() override;
    void Dispose() override;

protected:
    // Read by BindData, which passes it to the skip button, so an override takes effect the next
    // time data is bound.
    virtual std::string AdPlacement() const { return "replay"; }
    // Opens the simple home.
    virtual void OnClickHome();
    virtual void OnClickReplay() {}
    virtual void OnClickSkip() {}

    void OnViewReady() override;

    Engine::DI::DiContainer& diContainer_;
    ThirdPartyServices::SkerrinAdServiceWrapper& adService_;
    Services::SkerrinSoundServices& soundServices_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
    // The bound handlers capture this, so the binding is a member and ends together with the
    // presenter.
    ClickBinding clicks_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
