#include "template/Blueprints/TemplateBlueprintTypes.hpp"

#include <string>

#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "template/Blueprints/SkerrinCategoryItemBlueprint.hpp"
#include "template/Blueprints/SkerrinCurrencyBlueprint.hpp"
#include "template/Blueprints/SkerrinDailyRewardBlueprint.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinLevelBlueprint.hpp"
#include "template/Blueprints/SkerrinMiscParamBlueprint.hpp"
#include "template/Blueprints/SkerrinNotificationBlueprint.hpp"
#include "template/Blueprints/SkerrinNotificationDataBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Blueprints/SkerrinShopPackBlueprint.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {
namespace {

using ::Blueprints::BlueprintReaderAttribute;
using ::Blueprints::BlueprintScope;
using ::Blueprints::CsvHeaderKeyAttribute;

// The row class with its key column, then its table read from the packaged
// text of that name.
template <class TTable>
void RegisterRowTable(Engine::Reflection::ModuleBuilder& module, Engine::Reflection::TypeRegistry& registry,
                      const char* table, const char* record, const char* key) {
    using Record = typename TTable::RecordType;
    module.Class<Record>(record, BlueprintsNamespace).Attribute(CsvHeaderKeyAttribute{key});
    ::Blueprints::RegisterBlueprintTable<TTable>(module, registry, std::string(table) + "Blueprint",
                                                 BlueprintsNamespace)
        .Attribute(BlueprintReaderAttribute{table, true, BlueprintScope::Both});
}

}  // namespace

void RegisterTemplateBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                    Engine::Reflection::TypeRegistry& registry) {
    RegisterRowTable<SkerrinCurrencyBlueprint>(module, registry, "SkerrinCurrency", "SkerrinCurrencyRecord",
                                               "Id");
    RegisterRowTable<SkerrinItemBlueprint>(module, registry, "SkerrinItem", "SkerrinItemRecord", "Id");
    RegisterRowTable<SkerrinCategoryItemBlueprint>(module, registry, "SkerrinCategoryItem",
                                                   "SkerrinCategoryItemRecord", "Id");
    RegisterRowTable<SkerrinShopBlueprint>(module, registry, "SkerrinShop", "SkerrinShopRecord", "Id");

    module.Class<SkerrinRewardBlueprintData>("SkerrinRewardBlueprintData", BlueprintsNamespace)
        .Attribute(CsvHeaderKeyAttribute{"RewardId"});
    ::Blueprints::RegisterBlueprintCollection<std::string, SkerrinRewardBlueprintData>(module, registry);
    RegisterRowTable<SkerrinShopPackBlueprint>(module, registry, "SkerrinShopPack", "ShopPackRecord", "Id");

    RegisterRowTable<SkerrinLevelBlueprint>(module, registry, "SkerrinLevel", "SkerrinLevelRecord", "Level");
    RegisterRowTable<SkerrinDailyRewardBlueprint>(module, registry, "SkerrinDailyReward",
                                                  "SkerrinDailyRewardRecord", "Day");
    RegisterRowTable<SkerrinNotificationBlueprint>(module, registry, "SkerrinNotification",
                                                   "SkerrinNotificationRecord", "Id");
    RegisterRowTable<SkerrinNotificationDataBlueprint>(module, registry, "SkerrinNotificationData",
                                                       "SkerrinNotificationDataRecord", "Id");

    ::Blueprints::RegisterBlueprintTable<SkerrinMiscParamBlueprint>(
        module, registry, "SkerrinMiscParamBlueprint", BlueprintsNamespace)
        .Attribute(BlueprintReaderAttribute{"SkerrinMiscParam", true, BlueprintScope::Both});
}

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
