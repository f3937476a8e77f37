/*
 * Declares the asynchronous operations that AssetSystem builds and AssetRuntime::Launch starts.
 * Those that also derive from FrameStep can be queued with AssetRuntime::Defer, which calls
 * OnFrame in later frames until it answers true. The scene unload, the group and the chain have no
 * frame step; they hold handles to other operations and declare private handlers for the stages
 * that follow.
 */
#pragma once
// Internal to engine/Assets: the operations behind AssetSystem's calls.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/AssetRuntime.hpp"
#include "engine/Assets/AsyncOperationHandle.hpp"
#include "engine/Assets/SceneInstance.hpp"
#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/SceneManager.hpp"

namespace Engine::Assets::Detail {

// The load of one catalog entry, shared by every load of its keys.
class LoadOperation final : public AsyncOperation, public FrameStep {
public:
    LoadOperation(std::shared_ptr<const AssetEntry> entry, std::string debugName);
    // True makes AssetRuntime::RunFrame drop the entry from its queue; false keeps it for the next
    // frame.
    bool OnFrame() override;

protected:
    void Execute() override;
    bool InvokeWaitForCompletion() override;
    void Destroy() override;

private:
    void Finish();

    // Shared with the catalog lookup that found it, so the entry stays alive as long as this
    // operation does.
    std::shared_ptr<const AssetEntry> entry_;
    bool loading_ = false;
};

// A request that fails on a later frame (an invalid key).
class DeferredFailure final : public AsyncOperation, public FrameStep {
public:
    DeferredFailure(std::exception_ptr error, std::string debugName);
    bool OnFrame() override;

protected:
    void Execute() override;
    bool InvokeWaitForCompletion() override;

private:
    // Built when the request is made, so it describes the key as the caller gave it.
    std::exception_ptr failure_;
};

// Done at once with a value or an error.
class CompletedOperation final : public AsyncOperation {
public:
    CompletedOperation(AssetValue value, bool success, std::exception_ptr error, std::string debugName);

protected:
    void Execute() override;

private:
    AssetValue result_;
    bool success_;
    // Null whenever AssetSystem passes success as true; a failed result comes with an exception.
    std::exception_ptr failure_;
};

// Keeps both the key as requested and the builder name of the catalog entry it resolved to. It
// does not override InvokeWaitForCompletion, so a blocking wait gets whatever the base class does.
class SceneLoadOperation final : public AsyncOperation, public FrameStep {
public:
    SceneLoadOperation(std::string key, std::string builderName, LoadSceneMode mode, bool activateOnLoad);
    bool OnFrame() override;

protected:
    void Execute() override;
    float Progress() const override;

private:
    void OnSceneCompleted(SceneOperation& operation);

    std::string key_;
    std::string builderName_;
    LoadSceneMode mode_;
    bool activateOnLoad_;
    std::shared_ptr<SceneOperation> scene_;
};

// Takes the handle of the scene's load by value, so the caller's own handle variable may go away
// while the unload runs.
class SceneUnloadOperation final : public AsyncOperation {
public:
    SceneUnloadOperation(AsyncOperationHandle<SceneInstance> load, bool autoReleaseHandle);

protected:
    void Execute() override;
    float Progress() const override;
    void Destroy() override;

private:
    void Begin();
    void Finish(bool success, const std::string& sceneName);
    void DropLoad();

    AsyncOperationHandle<SceneInstance> load_;
    bool autoReleaseHandle_;
    bool holdsLoad_ = false;
    std::shared_ptr<SceneOperation> scene_;
};

// Receives the key unresolved: AssetSystem does not look it up before launching this operation,
// unlike a plain load.
class InstantiateOperation final : public AsyncOperation, public FrameStep {
public:
    struct Placement {
        // Empty when the caller gave only a parent, which differs from an explicit position of
        // zero.
        std::optional<Vector3> Position;
        Quaternion Rotation;
        Ref<Transform> Parent;
        // Recorded apart from Parent because a Ref to a destroyed object tests false, just like
        // one that was never set. The flag keeps "no parent asked for" distinct from "the parent
        // has gone".
        bool HasParent = false;
        bool InWorldSpace = false;
    };

    InstantiateOperation(std::string key, Placement placement, bool track);
    bool OnFrame() override;

protected:
    void Execute() override;
    bool InvokeWaitForCompletion() override;
    void Destroy() override;

private:
    void Finish();
    GameObject* Clone(GameObject* source) const;

    std::string key_;
    Placement placement_;
    bool track_;
    AsyncOperationHandle<GameObject> template_;
    Ref<GameObject> instance_;
};

// Waits for several loads and completes with a result made of them.
class GroupOperation final : public AsyncOperation {
public:
    using MakeResult = std::function<AssetValue(const std::vector<AsyncOperationHandle<>>&)>;

    // The loads arrive with one reference each, taken by AssetSystem's LoadEntry on behalf of the
    // group.
    GroupOperation(std::vector<AsyncOperationHandle<>> loads, MakeResult makeResult, std::string debugName);

protected:
    void Execute() override;
    bool InvokeWaitForCompletion() override;
    float Progress() const override;
    void Destroy() override;

private:
    void OnLoadDone();

    std::vector<AsyncOperationHandle<>> loads_;
    MakeResult makeResult_;
};

// Next receives the handle of the dependency and returns the handle of a further operation, so the
// second request can be built from the first one's result.
class ChainOperation final : public AsyncOperation {
public:
    using Next = std::function<AsyncOperationHandle<>(const AsyncOperationHandle<>&)>;

    ChainOperation(AsyncOperationHandle<> dependency, Next next);

protected:
    void Execute() override;
    bool InvokeWaitForCompletion() override;
    void Destroy() override;

private:
    void OnDependencyDone();
    void OnNextDone();

    AsyncOperationHandle<> dependency_;
    Next next_;
    AsyncOperationHandle<> chained_;
    bool holdsDependency_ = false;
};

}  // namespace Engine::Assets::Detail
