/*
 * Describes the template's model classes to the reflection module builder. The interface goes in
 * first, then the entry classes, then the records, which pass through RegisterRecord and so carry
 * the same two interfaces. The names are literals typed beside each type and do not follow a
 * renamed C++ class by themselves.
 */
#include "template/Models/TemplateModelTypes.hpp"

#include "core/Scripts/Models/ILocalData.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/LevelData.hpp"
#include "template/Models/SkerrinAdsData.hpp"
#include "template/Models/SkerrinCommonData.hpp"
#include "template/Models/SkerrinCurrencyData.hpp"
#include "template/Models/SkerrinDailyRewardData.hpp"
#include "template/Models/SkerrinIAPOwnerPackData.hpp"
#include "template/Models/SkerrinInventoryData.hpp"
#include "template/Models/SkerrinItemData.hpp"
#include "template/Models/SkerrinRewardData.hpp"
#include "template/Models/SkerrinRewardItemData.hpp"
#include "template/Models/SkerrinUserLevelData.hpp"
#include "template/Models/SkerrinUserSettingData.hpp"

namespace Velmora::Skerrin::Skerrin::Models {
namespace {

using Tarnwell::Scripts::Models::ILocalData;

// Registers one record under both interfaces, naming ILocalData directly as well as
// ISkerrinLocalData. The template keyword is required because the type returned by Class depends
// on TRecord; without it the < after Interfaces would parse as less-than.
template <class TRecord>
void RegisterRecord(Engine::Reflection::ModuleBuilder& module, const char* name) {
    module.Class<TRecord>(name, ModelsNamespace).template Interfaces<ILocalData, ISkerrinLocalData>();
}

}  // namespace

void RegisterTemplateModelTypes(Engine::Reflection::ModuleBuilder& module) {
    module.Interface<ISkerrinLocalData>("ISkerrinLocalData", ModelsNamespace).Interfaces<ILocalData>();

    // Entries: stored inside the records as shared objects.
    module.Class<SkerrinItemData>("SkerrinItemData", ModelsNamespace);
    module.Class<SkerrinCurrencyData>("SkerrinCurrencyData", ModelsNamespace);
    module.Class<LevelData>("LevelData", ModelsNamespace);
    module.Class<SkerrinRewardItemData>("SkerrinRewardItemData", ModelsNamespace);

    // A new record belongs in this group and not among the entries above, whose registrations name
    // no interface.
    RegisterRecord<SkerrinInventoryData>(module, "SkerrinInventoryData");
    RegisterRecord<SkerrinUserLevelData>(module, "SkerrinUserLevelData");
    RegisterRecord<SkerrinUserSettingData>(module, "SkerrinUserSettingData");
    RegisterRecord<SkerrinDailyRewardData>(module, "SkerrinDailyRewardData");
    RegisterRecord<SkerrinIAPOwnerPackData>(module, "SkerrinIAPOwnerPackData");
    RegisterRecord<SkerrinRewardData>(module, "SkerrinRewardData");
    RegisterRecord<SkerrinAdsData>(module, "SkerrinAdsData");
    RegisterRecord<SkerrinCommonData>(module, "SkerrinCommonData");
}

}  // namespace Velmora::Skerrin::Skerrin::Models
