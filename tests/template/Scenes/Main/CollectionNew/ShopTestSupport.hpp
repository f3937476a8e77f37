#pragma once
// The shop on the headless screen project: the template signals, the player's
// inventory and level records with their controllers, the flying coins, the
// cell helper, and small item, shop and category tables read from texts the
// test gives. Item and tab pictures are plain shapes under their keys.
#include <memory>
#include <string>

#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "engine/Render/Sprite.hpp"
#include "template/Blueprints/SkerrinCategoryItemBlueprint.hpp"
#include "template/Blueprints/SkerrinCurrencyBlueprint.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinLevelBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinCollectionItemViewHelper.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "tests/template/Scenes/ScreenTestSupport.hpp"

namespace ShopTests {

using namespace ScreenTests;
namespace Models = Sk::Models;
namespace Tables = Sk::Blueprints;
namespace Shop = Sk::Scenes::Main::CollectionNew;
using Models::SkerrinItemStatus;
using Models::SkerrinUnlockType;
using Models::Controllers::SkerrinInventoryDataController;
using Models::Controllers::SkerrinLevelDataController;

inline void BindShopServices(DI::DiContainer& container) {
    Sk::Signals::SkerrinDeclareSignalInstaller::Install(container);
    container.Bind<Models::SkerrinInventoryData>()
        .FromInstance(std::make_shared<Models::SkerrinInventoryData>())
        .WhenInjectedInto<SkerrinInventoryDataController>();
    container.Bind<Models::SkerrinUserLevelData>()
        .FromInstance(std::make_shared<Models::SkerrinUserLevelData>())
        .WhenInjectedInto<SkerrinLevelDataController>();
    container.Bind<Sk::Services::SkerrinFlyingAnimationController>().AsCached();
    container.Bind<SkerrinInventoryDataController>().AsCached();
    container.Bind<SkerrinLevelDataController>().AsCached();
    container.Bind<Shop::SkerrinCollectionItemViewHelper>().AsCached();
}

class ShopFixture : public ScreenFixture {
protected:
    ShopFixture() {
        extraBindings = [this](DI::DiContainer& container) {
            BindShopServices(container);
            if (moreBindings) moreBindings(container);
        };
    }

    // Reads a table of the project from a text (header row first).
    template <class T>
    T& Table(const std::string& csv) {
        T& table = *project->Resolve<T>();
        auto read = table.DeserializeFromCsv(csv);
        EXPECT_TRUE(read.IsSucceeded()) << csv;
        return table;
    }
    void Currencies() { Table<Tables::SkerrinCurrencyBlueprint>("Id,Max\nCoin,999999\n"); }

    // A round picture of the colour under the key.
    static void Picture(const std::string& key, Color color) {
        if (Assets::AssetCatalog::Contains(key)) return;
        Assets::AssetCatalog::Add<Render::Sprite>(key, [color] {
            return Sk::Scenes::ViewKit::CircleSprite(160, color, 10.0f, Sk::Scenes::SkerrinLook::Cream);
        });
    }

    SkerrinInventoryDataController& Inventory() { return *project->Resolve<SkerrinInventoryDataController>(); }
    SkerrinLevelDataController& Levels() { return *project->Resolve<SkerrinLevelDataController>(); }

    ProjectBindings moreBindings;
};

}  // namespace ShopTests
