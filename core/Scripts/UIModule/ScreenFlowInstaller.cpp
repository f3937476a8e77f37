/*
 * Registers the screen flow's services, signals and timer factory in the container that runs this
 * installer. SceneDirector and ScreenManager share no binding here; they meet through the loading
 * signals declared below.
 */
#include "core/Scripts/UIModule/ScreenFlowInstaller.hpp"

#include "core/Scripts/UIModule/SceneDirector.hpp"
#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/UIModule/ScreenManager.hpp"
#include "core/Scripts/Utilities/Time/AutoCooldownTimer.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/Factory.hpp"
#include "engine/DI/MemoryPool.hpp"
#include "engine/DI/SceneSources.hpp"
#include "engine/DI/SignalBus.hpp"

namespace Tarnwell::Scripts::UIModule {

void ScreenFlowInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    container.Bind<SceneDirector>().AsCached();
    // NonLazy matters because the manager acts on signals: created only on first request, it would
    // miss those sent earlier. Binding its interfaces and itself together with AsSingle gives
    // callers the same object whichever type they ask for.
    container.BindInterfacesAndSelfTo<ScreenManager>()
        .FromSource(Engine::DI::NewComponentOnNewGameObject<ScreenManager>())
        .AsSingle()
        .NonLazy();
    container.DeclareSignal<StartLoadingNewSceneSignal>();
    container.DeclareSignal<FinishLoadingNewSceneSignal>();
    container.DeclareSignal<ScreenCloseSignal>();
    container.DeclareSignal<ScreenShowSignal>();
    container.DeclareSignal<ScreenHideSignal>();
    container.DeclareSignal<ManualInitScreenSignal>();
    container.DeclareSignal<ScreenSelfDestroyedSignal>();
    container.DeclareSignal<PopupShowedSignal>();
    container.DeclareSignal<PopupHiddenSignal>();
    container.DeclareSignal<PopupBlurBgShowedSignal>();
    container.BindFactoryFromPool<Utilities::AutoCooldownTimer>();
}

}  // namespace Tarnwell::Scripts::UIModule
