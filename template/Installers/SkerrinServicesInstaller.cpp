#include "template/Installers/SkerrinServicesInstaller.hpp"

#include "engine/DI/DiContainer.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/Utils/GameAssetUtil.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void SkerrinServicesInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    container.BindInterfacesAndSelfTo<SkerrinFeatureConfig>().AsCached().NonLazy();
    container.Bind<Services::SkerrinSoundServices>().AsCached();
    container.BindInterfacesAndSelfTo<Services::InternetService>().AsSingle().NonLazy();
    container.Bind<Utils::GameAssetUtil>().AsCached();
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
