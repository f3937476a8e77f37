/*
 * Turns the completion callback of a scene operation into a task, which succeeds or faults with
 * the operation; an empty instance answers a faulted task.
 */
#include "engine/Assets/SceneInstance.hpp"

#include "engine/Async/CompletionSource.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Assets {

Async::Task<> SceneInstance::ActivateAsync() const {
    if (!operation_) return Async::FromException(InvalidOperationException("The scene instance is empty."));
    operation_->SetAllowSceneActivation(true);
    Async::CompletionSource<> source;
    // The callback owns a copy of source because it may run after this function has returned.
    operation_->OnCompleted([source](SceneOperation& operation) mutable {
        if (operation.Succeeded()) {
            source.TrySetResult();
        } else {
            source.TrySetException(InvalidOperationException("The scene '" + operation.GetScene().Name() +
                                                             "' could not be activated."));
        }
    });
    return source.GetTask();
}

}  // namespace Engine::Assets
