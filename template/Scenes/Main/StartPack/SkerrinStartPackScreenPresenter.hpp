#pragma once
// The start-pack offer: the pack of the pack table that fits the remove-ads
// state (while ads show, the first pack that removes them; once removed, the
// first that does not), with its gift picture, reward rows and store price.
// Buy purchases it through the template purchase service, closes the screen
// and reports the product id to the opener; Terms and Privacy open their
// links (http and https only) in the system browser.
//
// Needs SkerrinIapServices, which this configuration does not register: here
// the screen cannot be built, and its opener goes on without it.
#include <functional>
#include <memory>
#include <string>

#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"
#include "engine/DI/DiContainer.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "services/ServiceImplementation/IAPServices/IIapServices.hpp"
#include "template/Blueprints/SkerrinMiscParamBlueprint.hpp"
#include "template/Blueprints/SkerrinShopPackBlueprint.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Main/StartPack/SkerrinStaterPackScreenView.hpp"
#include "template/Services/SkerrinIapServices.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack {

class SkerrinStaterPackModel {
public:
    // Receives the bought product id after a successful purchase.
    std::function<void(const std::string&)> OnComplete;
};

class SkerrinStartPackScreenPresenter
    : public SkerrinBaseScreenPresenter<SkerrinStaterPackScreenView, SkerrinStaterPackModel> {
public:
    static constexpr const char* PricePrefix = "Special Offer: Only ";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, ::Core::AdsServices::IAdServices&,
                                    Blueprints::SkerrinShopPackBlueprint&, Services::SkerrinIapServices&,
                                    Blueprints::SkerrinMiscParamBlueprint&, Engine::DI::DiContainer&,
                                    Tarnwell::Scripts::UIModule::LoadImageHelper&,
                                    ::ServiceImplementation::IAPServices::IIapServices&,
                                    Tarnwell::Scripts::Utilities::ILogService&>;
    SkerrinStartPackScreenPresenter(Engine::DI::SignalBus& signalBus, ::Core::AdsServices::IAdServices& adServices,
                                    Blueprints::SkerrinShopPackBlueprint& shopPackBlueprint,
                                    Services::SkerrinIapServices& skerrinIapServices,
                                    Blueprints::SkerrinMiscParamBlueprint& miscParamBlueprint,
                                    Engine::DI::DiContainer& diContainer,
                                    Tarnwell::Scripts::UIModule::LoadImageHelper& loadImageHelper,
                                    ::ServiceImplementation::IAPServices::IIapServices& iapServices,
                                    Tarnwell::Scripts::Utilities::ILogService& logService)
        : SkerrinBaseScreenPresenter(signalBus, logService),
          adServices_(adServices),
          shopPackBlueprint_(shopPackBlueprint),
          skerrinIapServices_(skerrinIapServices),
          miscParamBlueprint_(miscParamBlueprint),
          diContainer_(diContainer),
          loadImageHelper_(loadImageHelper),
          iapServices_(iapServices) {}

    Engine::Async::Task<> BindData(std::shared_ptr<SkerrinStaterPackModel> screenModel) override;

    // The product id of the shown pack; empty until the first binding.
    std::string IapPack;

protected:
    void OnViewReady() override;
    virtual void OnBuyClick();
    virtual void OnRestore();
    virtual void OnOpenTerm();
    virtual void OnOpenPolicy();

    // The pack to offer for the remove-ads state; a no-matching-element error when none.
    std::shared_ptr<Blueprints::ShopPackRecord> ChoosePack() const;

    ::Core::AdsServices::IAdServices& adServices_;
    Blueprints::SkerrinShopPackBlueprint& shopPackBlueprint_;
    Services::SkerrinIapServices& skerrinIapServices_;
    Blueprints::SkerrinMiscParamBlueprint& miscParamBlueprint_;
    Engine::DI::DiContainer& diContainer_;
    Tarnwell::Scripts::UIModule::LoadImageHelper& loadImageHelper_;
    ::ServiceImplementation::IAPServices::IIapServices& iapServices_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::StartPack
