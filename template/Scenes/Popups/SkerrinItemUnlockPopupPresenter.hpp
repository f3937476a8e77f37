#pragma once
// The item-unlock popup, opened with an item id: it shows the item's picture
// and the coins; Get plays a rewarded ad at AdPlacement ("unlock") and, when
// the reward is earned, owns the item and closes; Skip closes; Home opens the
// simple home screen.
#include <memory>
#include <string>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Base/SkerrinBasePopupPresenter.hpp"
#include "template/Scenes/Popups/SkerrinItemUnlockPopupView.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

class SkerrinItemUnlockPopupModel {
public:
    explicit SkerrinItemUnlockPopupModel(std::string itemId) : ItemId(std::move(itemId)) {}
    std::string ItemId;
};

class SkerrinItemUnlockPopupPresenter
    : public SkerrinBasePopupPresenter<SkerrinItemUnlockPopupView, SkerrinItemUnlockPopupModel> {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&,
                                    Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                                    ThirdPartyServices::SkerrinAdServiceWrapper&, Blueprints::SkerrinItemBlueprint&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    SkerrinItemUnlockPopupPresenter(Engine::DI::SignalBus& signalBus,
                                    Tarnwell::Scripts::Utilities::ILogService& logService,
                                    Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                    ThirdPartyServices::SkerrinAdServiceWrapper& adService,
                                    Blueprints::SkerrinItemBlueprint& itemBlueprint,
                                    Models::Controllers::SkerrinInventoryDataController& inventoryDataController);

    // Throws KeyNotFoundException, before the picture is shown, for an item
    // id that no row of the item table holds.
    Engine::Async::Task<> BindData(std::shared_ptr<SkerrinItemUnlockPopupModel> popupModel) override;
    void Dispose() override;

protected:
    void OnViewReady() override;
    virtual std::string AdPlacement() const { return "unlock"; }
    virtual void OnClickHome();
    virtual void OnClickGet();
    virtual void OnClickSkip();

    void InitButtonListener();

    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
    ThirdPartyServices::SkerrinAdServiceWrapper& adService_;
    Blueprints::SkerrinItemBlueprint& itemBlueprint_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
