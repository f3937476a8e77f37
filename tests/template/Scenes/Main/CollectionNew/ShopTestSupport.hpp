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

// The shop's records, controllers and item helper, bound in the project.
void BindShopServices(DI::DiContainer& container);

// Its bodies live in ShopTestSupport.cpp, compiled once.
class ShopFixture : public ScreenFixture {
protected:
    ShopFixture();
    ~ShopFixture() override;

    // Reads a table of the project from a text (header row first).
    template <class T>
    T& Table(const std::string& csv) {
        T& table = *project->Resolve<T>();
        auto read = table.DeserializeFromCsv(csv);
        EXPECT_TRUE(read.IsSucceeded()) << csv;
        return table;
    }
    void Currencies();

    // A round picture of the colour under the key.
    static void Picture(const std::string& key, Color color);

    SkerrinInventoryDataController& Inventory();
    SkerrinLevelDataController& Levels();

    ProjectBindings moreBindings;
};

}  // namespace ShopTests
