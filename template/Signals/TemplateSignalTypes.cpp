/*
 * Enters the template's signal classes and their installer in the reflection module, each under a
 * name and one shared namespace string. This does not declare a signal on any container;
 * SkerrinDeclareSignalInstaller does that.
 */
#include "template/Signals/TemplateSignalTypes.hpp"

#include "template/Signals/BuildingSignals.hpp"
#include "template/Signals/LevelSignals.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"
#include "template/Signals/TutorialCompletionSignal.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

void RegisterTemplateSignalTypes(Engine::Reflection::ModuleBuilder& module) {
    // The registered namespace is a dotted string kept apart from the C++ one, so renaming the C++
    // namespace does not change it.
    const char* ns = SignalsNamespace;
    // The names are plain literals the compiler cannot check against the type, so a renamed class
    // needs its string changed by hand.
    module.Class<TutorialCompletionSignal>("TutorialCompletionSignal", ns);
    module.Class<UpdateCurrencySignal>("UpdateCurrencySignal", ns);
    module.Class<LevelStartedSignal>("LevelStartedSignal", ns);
    module.Class<LevelEndedSignal>("LevelEndedSignal", ns);
    module.Class<LevelSkippedSignal>("LevelSkippedSignal", ns);
    module.Class<ScaleDecoration2DItem>("ScaleDecoration2DItem", ns);
    module.Class<SkerrinAddRewardsSignal>("SkerrinAddRewardsSignal", ns);
    module.Class<BuildingOnMouseDownSignal>("BuildingOnMouseDownSignal", ns);
    module.Class<SkerrinUnlockBuildingSignal>("SkerrinUnlockBuildingSignal", ns);
    module.Class<BuildingSignal>("BuildingSignal", ns);
    module.Class<SkerrinDeclareSignalInstaller>("SkerrinDeclareSignalInstaller", ns);
}

}  // namespace Velmora::Skerrin::Skerrin::Signals
