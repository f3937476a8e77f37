/*
 * Implements the asynchronous operations behind asset handles: loading, instantiating, scenes,
 * groups and chains. Execute starts the work and CompleteWith ends it with a value or an error.
 * Work that must not run inside the starting call is deferred to AssetRuntime, which calls
 * OnFrame; InvokeWaitForCompletion does the same work at once. Operations that depend on others
 * hold references to them and give them back in Destroy or on finishing. Their callbacks capture
 * weak pointers, so a pending callback does not keep a released operation alive.
 */
#include "engine/Assets/AssetOperations.hpp"

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Assets::Detail {
namespace {

// Used while tearing down, where one failing release must not stop the ones after it. The
// exception is logged under the handle's name, and an invalid handle is ignored.
void ReleaseQuietly(const AsyncOperationHandle<>& handle) {
    if (!handle.IsValid()) return;
    try {
        AssetSystem::Release(handle);
    } catch (...) {
        Console::LogUnhandled(std::current_exception(), handle.DebugName());
    }
}

}  // namespace

// ---------------------------------------------------------------- load

LoadOperation::LoadOperation(std::shared_ptr<const AssetEntry> entry, std::string debugName)
    : AsyncOperation(std::move(debugName)), entry_(std::move(entry)) {}

// The loader does not run inside the call that starts the load, which leaves the caller time to
// attach handlers first.
void LoadOperation::Execute() {
    AssetRuntime::Get().Defer(shared_from_this(), this);
}

bool LoadOperation::OnFrame() {
    Finish();
    return true;
}

// Runs the loader now. The deferred OnFrame still comes later and finds the operation done, so the
// asset is not loaded twice.
bool LoadOperation::InvokeWaitForCompletion() {
    Finish();
    return IsDone();
}

void LoadOperation::Finish() {
    // loading_ stops re-entry: a loader that waits for its own key comes back here, returns at
    // once and gets false from InvokeWaitForCompletion instead of recursing.
    if (IsDone() || IsReleased() || loading_) return;
    loading_ = true;
    AssetValue value;
    std::exception_ptr error;
    try {
        value = entry_->Load();
    } catch (...) {
        error = std::current_exception();
    }
    loading_ = false;
    if (IsReleased()) {  // released by the loader's own doing: nothing may come back to life
        // No completion will hand this value over and Destroy will not see it, so it is unloaded
        // here. An error at this point is dropped.
        if (!error && entry_->Unload) entry_->Unload(value);
        return;
    }
    if (error) {
        // A failure is not cached: the next load of the key tries again.
        AssetRuntime::Get().Uncache(entry_->Address, this);
        // Follows Uncache, so a handler that reacts by loading the key again does not get this
        // failed operation back.
        CompleteWith({}, false, error);
        return;
    }
    CompleteWith(std::move(value), true, nullptr);
}

void LoadOperation::Destroy() {
    AssetRuntime::Get().Uncache(entry_->Address, this);
    // Only a successful load has a value to unload.
    if (Status() == AsyncOperationStatus::Succeeded && entry_->Unload) entry_->Unload(Value());
}

// ---------------------------------------------------------------- failure, completed

DeferredFailure::DeferredFailure(std::exception_ptr error, std::string debugName)
    : AsyncOperation(std::move(debugName)), failure_(std::move(error)) {}

// Reports an error known from the start through the handle on a later frame, not inside the call
// that asked.
void DeferredFailure::Execute() {
    AssetRuntime::Get().Defer(shared_from_this(), this);
}

bool DeferredFailure::OnFrame() {
    CompleteWith({}, false, failure_);
    return true;
}

bool DeferredFailure::InvokeWaitForCompletion() {
    CompleteWith({}, false, failure_);
    return true;
}

CompletedOperation::CompletedOperation(AssetValue value, bool success, std::exception_ptr error,
                                       std::string debugName)
    : AsyncOperation(std::move(debugName)),
      result_(std::move(value)),
      success_(success),
      failure_(std::move(error)) {}

// Completes within Execute, without waiting for a frame. The stored value is moved out, so this
// can deliver it only once.
void CompletedOperation::Execute() {
    CompleteWith(std::move(result_), success_, failure_);
}

// ---------------------------------------------------------------- scene load

SceneLoadOperation::SceneLoadOperation(std::string key, std::string builderName, LoadSceneMode mode,
                                       bool activateOnLoad)
    : AsyncOperation("LoadScene '" + key + "'"),
      key_(std::move(key)),
      builderName_(std::move(builderName)),
      mode_(mode),
      activateOnLoad_(activateOnLoad) {}

void SceneLoadOperation::Execute() {
    // scene_ must be set before the callback is attached, because OnSceneCompleted and Progress
    // both read it.
    scene_ = SceneManager::LoadSceneAsync(builderName_, mode_, key_);
    scene_->SetAllowSceneActivation(activateOnLoad_);
    scene_->OnCompleted([weak = WeakSelf(this)](SceneOperation& operation) {
        if (auto self = weak.lock()) self->OnSceneCompleted(operation);
    });
    // Without activation the load is done once the scene is built and waits.
    if (!activateOnLoad_) AssetRuntime::Get().Defer(shared_from_this(), this);
}

bool SceneLoadOperation::OnFrame() {
    if (scene_->IsDone()) return true;  // its completion callback decides
    // Below 0.9 the scene is still being built, so false keeps the operation polled: 0.5 waits for
    // another frame, 0.9 completes with a scene that is ready but not activated.
    if (scene_->Progress() < 0.9f) return false;
    CompleteWith(AssetValue::Value(SceneInstance(scene_)), true, nullptr);
    return true;
}

void SceneLoadOperation::OnSceneCompleted(SceneOperation& operation) {
    if (!operation.Succeeded()) {
        CompleteWith({}, false,
                     std::make_exception_ptr(
                         InvalidOperationException("The scene '" + key_ + "' could not be loaded.")));
        return;
    }
    CompleteWith(AssetValue::Value(SceneInstance(scene_)), true, nullptr);
}

float SceneLoadOperation::Progress() const {
    return scene_ ? scene_->Progress() : 0.0f;
}

// ---------------------------------------------------------------- scene unload

SceneUnloadOperation::SceneUnloadOperation(AsyncOperationHandle<SceneInstance> load, bool autoReleaseHandle)
    : AsyncOperation("UnloadScene (" + load.DebugName() + ")"),
      load_(std::move(load)),
      autoReleaseHandle_(autoReleaseHandle) {}

void SceneUnloadOperation::Execute() {
    // Keeps the load valid until the unload is done, whoever else releases it.
    OperationAccess::Acquire(*load_.Operation());
    // Records that one reference is owed, which DropLoad pays back exactly once.
    holdsLoad_ = true;
    // Unloading starts only when the load has ended, so an unload requested in the middle of a
    // load waits for it.
    load_.OnCompleted([weak = WeakSelf(this)](const AsyncOperationHandle<SceneInstance>&) {
        if (auto self = weak.lock()) self->Begin();
    });
}

void SceneUnloadOperation::Begin() {
    if (IsDone() || IsReleased()) return;
    const SceneInstance instance = load_.Result();
    const Engine::Scene scene = instance.GetScene();
    if (load_.Status() != AsyncOperationStatus::Succeeded || !scene.IsValid()) {
        // A load that failed or whose scene is already gone fails the unload too. The message uses
        // the scene's name if it still has one, otherwise the load's debug name.
        Finish(false, scene.IsValid() ? scene.Name() : load_.DebugName());
        return;
    }
    scene_ = SceneManager::UnloadSceneAsync(scene);
    // The name is copied now because the scene is gone by the time an unload succeeds.
    scene_->OnCompleted([weak = WeakSelf(this), name = scene.Name()](SceneOperation& operation) {
        if (auto self = weak.lock()) self->Finish(operation.Succeeded(), name);
    });
}

void SceneUnloadOperation::Finish(bool success, const std::string& sceneName) {
    if (IsDone() || IsReleased()) return;
    // Taken before the releases below, which may drop the last reference to the load and its
    // result.
    const SceneInstance instance = load_.Result();
    DropLoad();
    // This is a second release, for the caller's own reference. If the caller holds one, the count
    // goes from 2 to 1 in DropLoad and to 0 here.
    if (autoReleaseHandle_) ReleaseQuietly(load_);
    if (success) {
        CompleteWith(AssetValue::Value(instance), true, nullptr);
    } else {
        CompleteWith({}, false,
                     std::make_exception_ptr(
                         InvalidOperationException("The scene '" + sceneName + "' could not be unloaded.")));
    }
}

void SceneUnloadOperation::DropLoad() {
    if (!holdsLoad_) return;
    // Cleared before releasing, so a repeated call, from Finish and then Destroy, releases nothing
    // more.
    holdsLoad_ = false;
    ReleaseQuietly(load_);
}

float SceneUnloadOperation::Progress() const {
    return scene_ ? scene_->Progress() : 0.0f;
}

void SceneUnloadOperation::Destroy() {
    // Covers an unload released before it reached Finish. After Finish it does nothing.
    DropLoad();
}

// ---------------------------------------------------------------- instantiate

InstantiateOperation::InstantiateOperation(std::string key, Placement placement, bool track)
    : AsyncOperation("Instantiate '" + key + "'"),
      key_(std::move(key)),
      placement_(std::move(placement)),
      track_(track) {}

void InstantiateOperation::Execute() {
    // Each instance holds its own reference to the template, kept until Destroy so that the
    // template outlives the instance.
    template_ = AssetSystem::LoadAssetAsync<GameObject>(key_);
    AssetRuntime::Get().Defer(shared_from_this(), this);
}

bool InstantiateOperation::OnFrame() {
    Finish();
    return true;
}

bool InstantiateOperation::InvokeWaitForCompletion() {
    Finish();
    return IsDone();
}

// Picks one of three placements. An explicit position wins, and InWorldSpace is then ignored.
// World space with a parent passes the template's own position and rotation. Everything else,
// including world space without a parent, leaves the pose to Instantiate.
GameObject* InstantiateOperation::Clone(GameObject* source) const {
    Transform* parent = placement_.Parent.Get();
    if (placement_.Position)
        return Object::Instantiate(source, *placement_.Position, placement_.Rotation, parent);
    if (placement_.InWorldSpace && parent) {
        const Transform* pose = source->GetTransform();
        return Object::Instantiate(source, pose->Position(), pose->Rotation(), parent);
    }
    return Object::Instantiate(source, parent);
}

void InstantiateOperation::Finish() {
    if (IsDone() || IsReleased()) return;
    if (!template_.IsDone()) template_.WaitForCompletion();
    // Checked again because waiting runs loaders and callbacks, which may have completed or
    // released this operation meanwhile.
    if (IsDone() || IsReleased()) return;
    if (template_.Status() != AsyncOperationStatus::Succeeded) {
        CompleteWith({}, false, template_.Error());
        return;
    }
    GameObject* source = template_.Result();
    // The load can have succeeded and its template been destroyed since, so the status alone is
    // not enough.
    if (!source) {
        CompleteWith({}, false,
                     std::make_exception_ptr(
                         InvalidOperationException("The template of '" + key_ + "' has been destroyed.")));
        return;
    }
    // HasParent remembers that a parent was asked for. Without it, a destroyed parent would look
    // like none and the instance would appear unparented.
    if (placement_.HasParent && !placement_.Parent) {
        CompleteWith({}, false,
                     std::make_exception_ptr(InvalidOperationException("The parent for an instance of '" +
                                                                       key_ + "' has been destroyed.")));
        return;
    }
    GameObject* instance = nullptr;
    try {
        instance = Clone(source);
    } catch (...) {
        CompleteWith({}, false, std::current_exception());
        return;
    }
    // Stored before tracking and completion, so a release triggered by either finds the instance
    // to destroy.
    instance_ = instance;
    if (track_) AssetRuntime::Get().Track(instance, shared_from_this());
    CompleteWith(AssetValue::SceneObject(instance), true, nullptr);
}

void InstantiateOperation::Destroy() {
    // The link to the runtime goes first, then the instance, and last the template it was cloned
    // from.
    AssetRuntime::Get().Untrack(this);
    // Get gives null when the instance was already destroyed elsewhere, and then only the template
    // is left to release.
    if (GameObject* instance = instance_.Get()) Object::Destroy(instance);
    ReleaseQuietly(template_);
}

// ---------------------------------------------------------------- group

GroupOperation::GroupOperation(std::vector<AsyncOperationHandle<>> loads, MakeResult makeResult,
                               std::string debugName)
    : AsyncOperation(std::move(debugName)), loads_(std::move(loads)), makeResult_(std::move(makeResult)) {}

void GroupOperation::Execute() {
    const auto weak = WeakSelf(this);
    for (const auto& load : loads_) {
        load.OnCompleted([weak](const AsyncOperationHandle<>&) {
            if (auto self = weak.lock()) self->OnLoadDone();
        });
    }
}

// Runs once for each load that ends and goes on only when none is pending: with three loads, the
// calls made while one is still running return in the loop.
void GroupOperation::OnLoadDone() {
    if (IsDone() || IsReleased()) return;
    for (const auto& load : loads_)
        if (!load.IsDone()) return;
    for (const auto& load : loads_) {
        // The error reported is that of the first failed load in list order, not the first to fail
        // in time. One failure fails the whole group.
        if (load.Status() == AsyncOperationStatus::Failed) {
            CompleteWith({}, false, load.Error());
            return;
        }
    }
    CompleteWith(makeResult_(loads_), true, nullptr);
}

bool GroupOperation::InvokeWaitForCompletion() {
    // The group is not completed here directly: each finished load calls OnLoadDone, and the last
    // one completes it.
    for (const auto& load : loads_)
        if (load.IsValid() && !load.IsDone()) load.WaitForCompletion();
    return IsDone();
}

float GroupOperation::Progress() const {
    if (loads_.empty()) return 0.0f;
    float done = 0.0f;
    for (const auto& load : loads_) done += load.PercentComplete();
    // A plain average, with each load weighing the same: loads at 1.0 and 0.5 give 0.75.
    return done / static_cast<float>(loads_.size());
}

void GroupOperation::Destroy() {
    // The group owns one reference to each load, whether it succeeded or failed.
    for (const auto& load : loads_) ReleaseQuietly(load);
}

// ---------------------------------------------------------------- chain

ChainOperation::ChainOperation(AsyncOperationHandle<> dependency, Next next)
    : AsyncOperation("Chain (" + dependency.DebugName() + ")"),
      dependency_(std::move(dependency)),
      next_(std::move(next)) {}

void ChainOperation::Execute() {
    // Keeps the dependency valid until Destroy, even if its other holders release it, since next_
    // is given its handle.
    OperationAccess::Acquire(*dependency_.Operation());
    holdsDependency_ = true;
    dependency_.OnCompleted([weak = WeakSelf(this)](const AsyncOperationHandle<>&) {
        if (auto self = weak.lock()) self->OnDependencyDone();
    });
}

void ChainOperation::OnDependencyDone() {
    if (IsDone() || IsReleased()) return;
    // A failed dependency passes its error on, and next_ is never called.
    if (dependency_.Status() != AsyncOperationStatus::Succeeded) {
        CompleteWith({}, false, dependency_.Error());
        return;
    }
    try {
        // An exception from next_ becomes this operation's failure instead of escaping into the
        // dependency's completion callback.
        chained_ = next_(dependency_);
    } catch (...) {
        CompleteWith({}, false, std::current_exception());
        return;
    }
    if (!chained_.IsValid()) {
        CompleteWith({}, false,
                     std::make_exception_ptr(
                         InvalidOperationException("The chained operation gave an invalid handle.")));
        return;
    }
    chained_.OnCompleted([weak = WeakSelf(this)](const AsyncOperationHandle<>&) {
        if (auto self = weak.lock()) self->OnNextDone();
    });
}

void ChainOperation::OnNextDone() {
    const bool success = chained_.Status() == AsyncOperationStatus::Succeeded;
    // The chain takes over the outcome of the second operation, value and error alike.
    CompleteWith(chained_.Result(), success, success ? nullptr : chained_.Error());
}

bool ChainOperation::InvokeWaitForCompletion() {
    // The order matters: finishing the dependency runs OnDependencyDone, which sets chained_, so
    // only afterwards can the next line see and wait for it.
    if (!dependency_.IsDone()) dependency_.WaitForCompletion();
    if (chained_.IsValid() && !chained_.IsDone()) chained_.WaitForCompletion();
    return IsDone();
}

void ChainOperation::Destroy() {
    // chained_ is still invalid if the dependency failed or never finished, and ReleaseQuietly
    // then does nothing.
    ReleaseQuietly(chained_);
    if (holdsDependency_) {
        holdsDependency_ = false;
        ReleaseQuietly(dependency_);
    }
}

}  // namespace Engine::Assets::Detail
