/*
 * Describes the feature flags and four installers to the class registry, under namespace names
 * written out as strings.
 */
#include "template/Installers/TemplateInstallerTypes.hpp"

#include "engine/DI/Lifecycle.hpp"
#include "template/Installers/SkerrinAdsInstaller.hpp"
#include "template/Installers/SkerrinFeatureConfig.hpp"
#include "template/Installers/SkerrinInstaller.hpp"
#include "template/Installers/SkerrinServicesInstaller.hpp"
#include "template/Installers/SkerrinThirdPartyInstaller.hpp"

namespace Velmora::Skerrin::Skerrin::Installers {

void RegisterTemplateInstallerTypes(Engine::Reflection::ModuleBuilder& module) {
    // C++ cannot list a class's bases at run time, so IInitializable is named here by hand; drop
    // it and the registry no longer knows the flags by that interface.
    module.Class<SkerrinFeatureConfig>("SkerrinFeatureConfig", "Velmora.Skerrin.Skerrin")
        .Interfaces<Engine::DI::IInitializable>();
    constexpr const char* ns = "Velmora.Skerrin.Skerrin.Installers";
    module.Class<SkerrinInstaller>("SkerrinInstaller", ns);
    module.Class<SkerrinServicesInstaller>("SkerrinServicesInstaller", ns);
    module.Class<SkerrinThirdPartyInstaller>("SkerrinThirdPartyInstaller", ns);
    module.Class<SkerrinAdsInstaller>("SkerrinAdsInstaller", ns);
}

}  // namespace Velmora::Skerrin::Skerrin::Installers
