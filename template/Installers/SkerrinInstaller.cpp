/*
 * Composes the project container by running the template's child installers on it one after
 * another, with a few direct bindings in between. The order matters where a child creates or
 * resolves objects while it installs, since it can then use just what has been bound so far. The
 * toast template from the constructor is handed on to the services installer.
 */
#include "template/Installers/SkerrinInstaller.hpp"

#include "engine/DI/DiContainer.hpp"
#include "engine/Scene/Application.hpp"
#include "services/ServiceImplementation/IAPServices/IapInstaller.hpp"
#include "template/Installers/SkerrinAdsInstaller.hpp"
#include "template/Installers/SkerrinLocalDataInstaller.hpp"
#include "template/Installers/SkerrinServicesInstaller.hpp"
#include "template/Installers/SkerrinThirdPartyInstaller.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinCollectionItemViewHelper.hpp"
#include "template/Services/DummyNotificationService.hpp"
#include "template/Services/SkerrinAnimationHelper.hpp"
#include "template/TemplateAssets.hpp"
#include "template/Services/INotificationService.hpp"
#include "template/Signals/SkerrinDeclareSignalInstaller.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void SkerrinInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    // The template's own templates (flying coin, effects, toast, loading view).
    ::Skerrin::RegisterTemplateAssets();
    container.Bind<Services::SkerrinAnimationHelper>().AsCached();
    // One cell helper for every shop cell; a game binds a subclass to change the looks.
    container.Bind<Scenes::Main::CollectionNew::SkerrinCollectionItemViewHelper>().AsCached();
    Signals::SkerrinDeclareSignalInstaller::Install(container);
    SkerrinServicesInstaller::Install(container, toast_);
    ::ServiceImplementation::IAPServices::IapInstaller::Install(container);
    SkerrinLocalDataInstaller::Install(container);
    // This step resolves the analytics event factories while it installs, so whatever their
    // constructors inject must be bound by the steps above or by its own first lines.
    SkerrinThirdPartyInstaller::Install(container);
    SkerrinAdsInstaller::Install(container);
    container.Bind<Services::INotificationService>().To<Services::DummyNotificationService>().AsCached().NonLazy();
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
