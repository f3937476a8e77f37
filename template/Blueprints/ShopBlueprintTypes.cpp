/*
 * Registers the shop side's record classes and tables with the class registry. Each
 * RegisterRowTable call names the record and its key column, then binds the table to the packaged
 * text of the given name, so "SkerrinItem" becomes the class "SkerrinItemBlueprint". These strings
 * have to agree with the packaged texts and their key columns.
 */
#include "template/Blueprints/TemplateBlueprintTypes.hpp"

#include "template/Blueprints/RowTableRegistration.hpp"
#include "template/Blueprints/SkerrinCategoryItemBlueprint.hpp"
#include "template/Blueprints/SkerrinCurrencyBlueprint.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Blueprints/SkerrinShopPackBlueprint.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

void RegisterShopBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                Engine::Reflection::TypeRegistry& registry) {
    using ::Blueprints::CsvHeaderKeyAttribute;
    RegisterRowTable<SkerrinCurrencyBlueprint>(module, registry, "SkerrinCurrency", "SkerrinCurrencyRecord",
                                               "Id");
    RegisterRowTable<SkerrinItemBlueprint>(module, registry, "SkerrinItem", "SkerrinItemRecord", "Id");
    RegisterRowTable<SkerrinCategoryItemBlueprint>(module, registry, "SkerrinCategoryItem",
                                                   "SkerrinCategoryItemRecord", "Id");
    RegisterRowTable<SkerrinShopBlueprint>(module, registry, "SkerrinShop", "SkerrinShopRecord", "Id");

    // Reward rows have no table of their own: they sit inside a pack's record, so their class, key
    // column and collection type are registered by hand.
    module.Class<SkerrinRewardBlueprintData>("SkerrinRewardBlueprintData", BlueprintsNamespace)
        .Attribute(CsvHeaderKeyAttribute{"RewardId"});
    ::Blueprints::RegisterBlueprintCollection<std::string, SkerrinRewardBlueprintData>(module, registry);
    // The record name here lacks the table's prefix, so it can't be derived from the table name.
    RegisterRowTable<SkerrinShopPackBlueprint>(module, registry, "SkerrinShopPack", "ShopPackRecord", "Id");
}

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
