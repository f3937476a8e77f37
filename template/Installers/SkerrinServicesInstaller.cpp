/*
 * Binds the template's services into the project container, mixing single bindings with two scans
 * that collect whole families of classes by their base type. Services marked NonLazy are created
 * without waiting for a consumer, while the other single bindings wait for the first request. The
 * toast controller is bound last, and on condition that a template was given.
 */
#include "template/Installers/SkerrinServicesInstaller.hpp"

#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SceneSources.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"
#include "template/Services/IVibrate.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Services/SkerrinHandleSoundWhenOpenAdsServices.hpp"
#include "template/Services/SkerrinScreenShowServices.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/Services/Rewards/ISkerrinBaseReward.hpp"
#include "template/Services/Rewards/SkerrinGetRealRewardHelper.hpp"
#include "template/Services/Rewards/SkerrinHandleRewardServices.hpp"
#include "template/Services/SkerrinVFXSpawnService.hpp"
#include "template/Services/SkerrinVibrateServices.hpp"
#include "template/Services/ToastController.hpp"
#include "template/Utils/GameAssetUtil.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void SkerrinServicesInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    // Binding the interfaces as well exposes the object as IInitializable, through which its
    // start-up call is reached; with a plain Bind of the class the remote flags would not be
    // requested.
    container.BindInterfacesAndSelfTo<SkerrinFeatureConfig>().AsCached().NonLazy();
    container.Bind<Services::SkerrinSoundServices>().AsCached();
    container.BindInterfacesAndSelfTo<Services::InternetService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Services::SkerrinScreenShowServices>().AsCached();
    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindInterfacesAndSelfToAllTypeDriveFrom<
        Services::SkerrinBaseScreenShow>(container);
    container.Bind<Services::SkerrinFlyingAnimationController>().AsCached().NonLazy();
    container.Bind<Utils::GameAssetUtil>().AsCached();
    // Consumers must ask for IVibrate, since this line does not bind the concrete class under its
    // own type.
    container.Bind<Services::IVibrate>().To<Services::SkerrinVibrateServices>().AsCached();
    container.Bind<Services::SkerrinHandleSoundWhenOpenAdsServices>().AsCached().NonLazy();
    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindInterfacesAndSelfToAllTypeDriveFrom<
        Services::ISkerrinBaseReward>(container);
    container.BindInterfacesAndSelfTo<Services::SkerrinHandleRewardServices>().AsCached().NonLazy();
    container.Bind<Services::SkerrinGetRealRewardHelper>().AsCached().NonLazy();
    container.Bind<Services::SkerrinVFXSpawnService>().AsCached().NonLazy();
    // Without a template there is nothing to copy, so the binding is left out and code that needs
    // a ToastController must allow for its absence. Otherwise the template has to be alive when
    // the copy is made, as toast_ is a bare pointer.
    if (toast_ != nullptr)
        container.Bind<Services::ToastController>()
            .FromSource(Engine::DI::ComponentInNewCopyOf<Services::ToastController>(toast_))
            .AsCached()
            .NonLazy();
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
