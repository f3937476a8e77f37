/*
 * Enters the controller interface and the controller classes that implement it in the class
 * registry, all under one namespace text. One template helper does the work for each class, so the
 * list in the registering function is the place to add a controller.
 */
#include "template/Models/Controllers/TemplateControllerTypes.hpp"

#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/Controllers/SkerrinAdsController.hpp"
#include "template/Models/Controllers/SkerrinCommonController.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Models/Controllers/SkerrinHandleRewardController.hpp"
#include "template/Models/Controllers/SkerrinIAPOwnerPackControllerData.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Models/Controllers/SkerrinLevelDataController.hpp"
#include "template/Models/Controllers/SkerrinSettingDataController.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {
namespace {

// Ties the class to ISkerrinControllerData as it registers it. The template keyword before
// Interfaces is required because the type of the expression before it depends on TController.
template <class TController>
void RegisterController(Engine::Reflection::ModuleBuilder& module, const char* name) {
    module.Class<TController>(name, ControllersNamespace).template Interfaces<ISkerrinControllerData>();
}

}  // namespace

void RegisterTemplateControllerTypes(Engine::Reflection::ModuleBuilder& module) {
    module.Interface<ISkerrinControllerData>("ISkerrinControllerData", ControllersNamespace);
    // Each name below equals the class part of a ControllerNames text, such as
    // SkerrinLevelDataController in ControllerNames::Level, so a rename has to change both.
    RegisterController<SkerrinInventoryDataController>(module, "SkerrinInventoryDataController");
    RegisterController<SkerrinLevelDataController>(module, "SkerrinLevelDataController");
    RegisterController<SkerrinSettingDataController>(module, "SkerrinSettingDataController");
    RegisterController<SkerrinDailyRewardController>(module, "SkerrinDailyRewardController");
    RegisterController<SkerrinIAPOwnerPackControllerData>(module, "SkerrinIAPOwnerPackControllerData");
    RegisterController<SkerrinHandleRewardController>(module, "SkerrinHandleRewardController");
    RegisterController<SkerrinAdsController>(module, "SkerrinAdsController");
    RegisterController<SkerrinCommonController>(module, "SkerrinCommonController");
}

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
