/*
 * Registers the level, daily-reward, notification and miscellaneous-parameter tables in the class
 * registry. The row tables go through one shared helper, while the parameter table is registered
 * directly and given its reader attribute here.
 */
#include "template/Blueprints/TemplateBlueprintTypes.hpp"

#include "template/Blueprints/RowTableRegistration.hpp"
#include "template/Blueprints/SkerrinDailyRewardBlueprint.hpp"
#include "template/Blueprints/SkerrinLevelBlueprint.hpp"
#include "template/Blueprints/SkerrinMiscParamBlueprint.hpp"
#include "template/Blueprints/SkerrinNotificationBlueprint.hpp"
#include "template/Blueprints/SkerrinNotificationDataBlueprint.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

// The leading colons on ::Blueprints are needed: inside this namespace a plain Blueprints would
// find the enclosing Velmora one instead of the global one.
void RegisterProgressBlueprintTypes(Engine::Reflection::ModuleBuilder& module,
                                    Engine::Reflection::TypeRegistry& registry) {
    using ::Blueprints::BlueprintReaderAttribute;
    using ::Blueprints::BlueprintScope;
    // The texts are not derived from the template argument, so renaming a class does not change
    // them; they must be edited by hand.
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
