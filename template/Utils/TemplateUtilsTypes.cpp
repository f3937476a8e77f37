/*
 * Describes the template's types to the reflection module, each with a name, a dotted namespace
 * and, where given, its interface, base or abstract mark. The names are plain strings, so renaming
 * a class in C++ does not change the name it is registered under.
 */
#include "template/Utils/TemplateUtilsTypes.hpp"

#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Scenes/Common/SkerrinFlyingAnimationView.hpp"
#include "template/Utils/GameAssetUtil.hpp"
#include "template/Utils/SkerrinAutoSizeColliderToRect.hpp"
#include "template/Utils/StateMachine.hpp"

namespace Velmora::Skerrin::Skerrin::Utils {

void RegisterTemplateUtilsTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* utils = "Velmora.Skerrin.Skerrin.Utils";
    constexpr const char* scenes = "Velmora.Skerrin.Skerrin.Scenes";
    module.Class<GameAssetUtil>("GameAssetUtil", utils);
    module.Interface<IState>("IState", utils);
    module.Interface<IStateMachine>("IStateMachine", utils);
    // Abstract matches the protected constructor: only a derived machine can be built, though no
    // method is left pure.
    module.Class<StateMachine>("StateMachine", utils).Interfaces<IStateMachine>().Abstract();
    module.Class<SkerrinAutoSizeColliderToRect>("SkerrinAutoSizeColliderToRect", utils);
    // The two views belong to the Scenes namespace and are registered under it, although this
    // function sits in Utils.
    module.Class<Scenes::SkerrinFlyingAnimationView>("SkerrinFlyingAnimationView", scenes);
    module.Class<Scenes::SkerrinCurrencyView>("SkerrinCurrencyView", scenes).Base<Scenes::SkerrinFlyingAnimationView>();
}

}  // namespace Velmora::Skerrin::Skerrin::Utils
