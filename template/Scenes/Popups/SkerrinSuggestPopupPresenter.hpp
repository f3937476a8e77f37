#pragma once
// The item-suggestion popup, opened with the item's id, icon key and name:
// Claim asks for a rewarded ad at "Suggest" and calls OnClaimSuccess when it
// completes (a game grants the item there); Close closes.
#include <memory>
#include <string>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Scenes/Base/SkerrinBasePopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinSuggestPopupView.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinSuggestPopupModel {
public:
    std::string ItemID;
    std::string ItemIcon;  // the icon's sprite asset key
    std::string ItemName;
};

class SkerrinSuggestPopupPresenter
    : public SkerrinBasePopupPresenter<SkerrinSuggestPopupView, SkerrinSuggestPopupModel> {
public:
    static constexpr const char* AdPlacement = "Suggest";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&,
                                    Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                                    ThirdPartyServices::SkerrinAdServiceWrapper&>;
    SkerrinSuggestPopupPresenter(Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
                                 Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                 ThirdPartyServices::SkerrinAdServiceWrapper& skerrinAdServiceWrapper);

    Engine::Async::Task<> BindData(std::shared_ptr<SkerrinSuggestPopupModel> popupModel) override;

protected:
    void OnViewReady() override;
    virtual void OnCloseButtonClicked();
    virtual void OnClaimButtonClicked();
    virtual void OnClaimSuccess();

    const std::shared_ptr<SkerrinSuggestPopupModel>& PopupModel() const { return popupModel_; }

    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
    ThirdPartyServices::SkerrinAdServiceWrapper& skerrinAdServiceWrapper_;

private:
    std::shared_ptr<SkerrinSuggestPopupModel> popupModel_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
