#pragma once
// The shop: one tab per category, the grid of the current category's items,
// each selected (previewed), used (equipped) or bought the way its shop row
// names (coins, rewarded ads, a store purchase, the start-pack offer), a
// random unlock and 500 coins by rewarded ad, the coin counter and Home.
//
// Every opening rebuilds the cells and tabs from the tables and the inventory
// and starts on the first tab. Home goes back to the tap-to-play home the shop
// was opened from (a game's own home derived from it included), else opens the
// template's tap-to-play home. A game customises the shop by deriving from
// this presenter and filling the empty hooks (OnRandomItemComplete,
// OnUsedItem, OnSelectedItem, OnBuyStartedPackComplete, BuyWithDailyReward,
// BuyWithLuckySpin).
//
// The random unlock draws among the current category's items that can still
// be bought (status Unlocked); its button shows only while there is one. All
// input is off while the highlight hops and comes back on however the draw
// ends. A tab selection that finishes after a later one leaves the grid on the
// later tab's category.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Input/EventSystem.hpp"
#include "services/ServiceImplementation/IAPServices/IIapServices.hpp"
#include "template/Blueprints/SkerrinCategoryItemBlueprint.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinNewCollectionScreen.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class SkerrinNewCollectionScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinNewCollectionScreen> {
public:
    inline static const std::string placement = "Collection";

    using Inject = Engine::DI::Deps<
        Engine::DI::SignalBus&, Engine::Input::EventSystem*, ::ServiceImplementation::IAPServices::IIapServices&,
        Tarnwell::Scripts::Utilities::ILogService&, ThirdPartyServices::SkerrinAdServiceWrapper&,
        Tarnwell::Scripts::AssetLibrary::IGameAssets&, Tarnwell::Scripts::UIModule::IScreenManager&,
        Engine::DI::DiContainer&, Blueprints::SkerrinCategoryItemBlueprint&, Blueprints::SkerrinItemBlueprint&,
        Models::Controllers::SkerrinInventoryDataController&, Models::Controllers::SkerrinLevelDataController&>;
    SkerrinNewCollectionScreenPresenter(
        Engine::DI::SignalBus& signalBus, Engine::Input::EventSystem* eventSystem,
        ::ServiceImplementation::IAPServices::IIapServices& iapServices,
        Tarnwell::Scripts::Utilities::ILogService& logService,
        ThirdPartyServices::SkerrinAdServiceWrapper& adServiceWrapper,
        Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
        Tarnwell::Scripts::UIModule::IScreenManager& screenManager, Engine::DI::DiContainer& diContainer,
        Blueprints::SkerrinCategoryItemBlueprint& categoryItemBlueprint,
        Blueprints::SkerrinItemBlueprint& itemBlueprint,
        Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
        Models::Controllers::SkerrinLevelDataController& levelDataController);

    Engine::Async::Task<> BindData() override;
    void Dispose() override;

    const std::vector<ItemCollectionItemModelPtr>& ItemCollectionItemModels() const { return itemCollectionItemModels_; }
    const std::vector<TopButtonItemModelPtr>& TopButtonItemModels() const { return topButtonItemModels_; }
    std::int32_t CurrentSelectedCategoryIndex() const { return currentSelectedCategoryIndex_; }
    // The current category's cells.
    std::vector<ItemCollectionItemModelPtr> CurrentCategoryModels() const;
    // The last tab selection's work (the grid filled), for callers that wait for it.
    const Engine::Async::Task<>& LastCategorySelection() const { return lastCategorySelection_; }

protected:
    void OnViewReady() override;

    virtual std::int32_t CoinAddAmount() const { return 500; }
    virtual void OnClickAddMoreCoinButton();
    virtual void OnClickUnlockRandomButton();
    virtual void OnRandomItemComplete(const ItemCollectionItemModelPtr& model) { (void)model; }
    virtual Engine::Async::Task<> OnClickHomeButton();
    virtual Engine::Async::Task<> OnButtonCategorySelected(TopButtonItemModelPtr tab);
    virtual void OnUsedItem(const std::shared_ptr<Models::SkerrinItemData>& itemData) { (void)itemData; }
    virtual void OnSelectedItem(const std::shared_ptr<Models::SkerrinItemData>& itemData) { (void)itemData; }
    virtual void OnBuyStartedPackComplete(const std::string& packId) { (void)packId; }
    virtual void BuyWithDailyReward(const ItemCollectionItemModelPtr& model) { (void)model; }
    virtual void BuyWithLuckySpin(const ItemCollectionItemModelPtr& model) { (void)model; }

    void PrePareModel();
    Engine::Async::Task<> BindDataCollectionForAdapter();
    void OnSelectItem(const ItemCollectionItemModelPtr& model);
    void OnUseItem(const ItemCollectionItemModelPtr& model);
    void OnBuyItem(const ItemCollectionItemModelPtr& model);
    void BuyWithIAP(const ItemCollectionItemModelPtr& model);
    void BuyWithSoftCurrency(const ItemCollectionItemModelPtr& model);
    void BuyWithAds(const ItemCollectionItemModelPtr& model);
    void BuyWithStartedPack(const ItemCollectionItemModelPtr& model);
    void BuyItemCompleted(const ItemCollectionItemModelPtr& model);
    Engine::Async::Task<> BuyItemCompleted();
    // Items of the current category that the random unlock may draw.
    std::vector<ItemCollectionItemModelPtr> RandomUnlockCandidates() const;
    void StartRandomDraw();
    void RefreshGrid();
    void RefreshTabs();

    Engine::DI::SignalBus& signalBus_;
    Engine::Input::EventSystem* eventSystem_;
    ::ServiceImplementation::IAPServices::IIapServices& iapServices_;
    Tarnwell::Scripts::Utilities::ILogService& logService_;
    ThirdPartyServices::SkerrinAdServiceWrapper& adServiceWrapper_;
    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Engine::DI::DiContainer& diContainer_;
    Blueprints::SkerrinCategoryItemBlueprint& categoryItemBlueprint_;
    Blueprints::SkerrinItemBlueprint& itemBlueprint_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
    Models::Controllers::SkerrinLevelDataController& levelDataController_;

    std::vector<ItemCollectionItemModelPtr> itemCollectionItemModels_;
    std::vector<TopButtonItemModelPtr> topButtonItemModels_;
    std::int32_t currentSelectedCategoryIndex_ = 0;

private:
    Engine::Async::Task<> SelectCategory(TopButtonItemModelPtr tab);
    std::string CategoryIdAt(std::int32_t index) const;

    bool openedFromHome_ = false;
    std::uint64_t selectionStarted_ = 0;
    std::uint64_t selectionFinished_ = 0;
    Engine::Async::Task<> lastCategorySelection_ = Engine::Async::CompletedTask();
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
