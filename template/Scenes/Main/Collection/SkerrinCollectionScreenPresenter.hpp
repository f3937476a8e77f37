#pragma once
// The older collection screen: the tabs Character and Item, where only Item
// has a grid, listing the shop rows whose item belongs to the category
// "Item". Buy makes an item Owned at once (no price, currency or ad), Select
// refreshes the grid, Watch Ads does nothing, and Home opens the simple home.
// Nothing opens this screen in the template; a game that wants it opens it.
//
//     co_await screens.OpenScreen<SkerrinCollectionScreenPresenter>();
//
// Every opening rebuilds the list and starts on the Character tab with the
// grid hidden.
#include <string>
#include <vector>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Base/SkerrinBaseScreenPresenter.hpp"
#include "template/Scenes/Main/Collection/SkerrinCollectionScreenView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection {

class SkerrinCollectionScreenPresenter : public SkerrinBaseScreenPresenter<SkerrinCollectionScreenView> {
public:
    static constexpr const char* CatCharacter = "Character";
    static constexpr const char* CatItem = "Item";

    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::UIModule::IScreenManager&,
                                    Engine::DI::DiContainer&, Blueprints::SkerrinShopBlueprint&,
                                    Blueprints::SkerrinItemBlueprint&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    SkerrinCollectionScreenPresenter(Engine::DI::SignalBus& signalBus,
                                     Tarnwell::Scripts::UIModule::IScreenManager& screenManager,
                                     Engine::DI::DiContainer& container, Blueprints::SkerrinShopBlueprint& shopBlueprint,
                                     Blueprints::SkerrinItemBlueprint& itemBlueprint,
                                     Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
        : SkerrinBaseScreenPresenter(signalBus),
          signalBus_(signalBus),
          screenManager_(screenManager),
          container_(container),
          shopBlueprint_(shopBlueprint),
          itemBlueprint_(itemBlueprint),
          inventoryDataController_(inventoryDataController) {}

    Engine::Async::Task<> BindData() override;
    void Dispose() override;

    const std::vector<Elements::ItemCollectionItemModelPtr>& ItemLists() const { return itemLists_; }
    // The last tab selection's work (the grid filled), for callers that wait for it.
    const Engine::Async::Task<>& LastTabSelection() const { return lastTabSelection_; }

protected:
    void OnViewReady() override;

    virtual void OnClickHome();
    virtual void OnClickWatchAds() {}
    virtual void OnClickCharacters();
    virtual void OnClickItem();
    virtual void OnBuyItem(const Elements::ItemCollectionItemModelPtr& model);
    virtual void OnSelectedItem(const Elements::ItemCollectionItemModelPtr& model);
    virtual void OnNotEnoughMoney() {}

    void GetItemDataList();
    Engine::Async::Task<> SelectTabCategory(std::string tab);
    void ConfigBtnStatus(const std::string& tab);
    void RefreshGrid();

    Engine::DI::SignalBus& signalBus_;
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager_;
    Engine::DI::DiContainer& container_;
    Blueprints::SkerrinShopBlueprint& shopBlueprint_;
    Blueprints::SkerrinItemBlueprint& itemBlueprint_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;

    std::vector<Elements::ItemCollectionItemModelPtr> itemLists_;

private:
    void StartTabSelection(const std::string& tab);

    Engine::Async::Task<> lastTabSelection_ = Engine::Async::CompletedTask();
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection
