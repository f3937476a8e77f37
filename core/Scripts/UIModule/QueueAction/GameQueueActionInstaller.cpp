/*
 * Binds the queue store and the facade that takes a reference to it, so users injected from this
 * container add to the same queues.
 */
#include "core/Scripts/UIModule/QueueAction/GameQueueActionInstaller.hpp"

#include "core/Scripts/UIModule/QueueAction/GameQueueActionContext.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionServices.hpp"
#include "engine/DI/DiContainer.hpp"

namespace Tarnwell::Scripts::UIModule {

void GameQueueActionInstaller::InstallBindings() {
    Container().Bind<GameQueueActionServices>().AsCached();
    Container().Bind<GameQueueActionContext>().AsCached();
}

}  // namespace Tarnwell::Scripts::UIModule
