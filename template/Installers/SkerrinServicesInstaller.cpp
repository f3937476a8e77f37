#include "template/Installers/SkerrinServicesInstaller.hpp"

#include "core/Scripts/Utilities/Reflection/ContainerBindingUtils.hpp"
#include "engine/DI/DiContainer.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"
#include "template/Services/IVibrate.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Services/SkerrinHandleSoundWhenOpenAdsServices.hpp"
#include "template/Services/SkerrinScreenShowServices.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/Services/SkerrinVibrateServices.hpp"
#include "template/Utils/GameAssetUtil.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void SkerrinServicesInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    (void)toast_;
    container.BindInterfacesAndSelfTo<SkerrinFeatureConfig>().AsCached().NonLazy();
    container.Bind<Services::SkerrinSoundServices>().AsCached();
    container.BindInterfacesAndSelfTo<Services::InternetService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Services::SkerrinScreenShowServices>().AsCached();
    Tarnwell::Scripts::Utilities::ContainerBindingUtils::BindInterfacesAndSelfToAllTypeDriveFrom<
        Services::SkerrinBaseScreenShow>(container);
    container.Bind<Services::SkerrinFlyingAnimationController>().AsCached().NonLazy();
    container.Bind<Utils::GameAssetUtil>().AsCached();
    container.Bind<Services::IVibrate>().To<Services::SkerrinVibrateServices>().AsCached();
    container.Bind<Services::SkerrinHandleSoundWhenOpenAdsServices>().AsCached().NonLazy();
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
