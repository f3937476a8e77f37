#pragma once
// Binds the blueprint services into the project container (the kit's root
// installer runs it after the image loader, before the screen flow):
//   PreProcessBlueprintMobile    cached, created at start;
//   FetchBlueprintInfo,
//   BlueprintDownloader          a new one for each injection, only into
//                                BlueprintReaderManager;
//   BlueprintReaderManager       cached, created on first injection;
//   BlueprintConfig              cached, taken from the bound OrrinConfig when
//                                first asked for;
//   every table class            each as itself, cached, created at start;
// then it declares LoadBlueprintDataSucceedSignal,
// LoadBlueprintDataProgressSignal and ReadBlueprintProgressSignal.
#include "engine/DI/Installer.hpp"

namespace Blueprints {

class BlueprintServicesInstaller : public Engine::DI::Installer<BlueprintServicesInstaller> {
public:
    void InstallBindings() override;
};

}  // namespace Blueprints
